#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/BaitNames.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <memory>
#include <string>

namespace Engine {
class Animator;
class Sprite;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;
class InventoryService;
class ItemDefinitionService;
class SoundManager;

// The bait slot of the alchemy machine: it takes an empty bait from the inventory, holds it while
// the machine infuses it, and hands the infused bait, with its code, back to the inventory.
class BaitHolderBehaviour : public Engine::Component {
public:
    static constexpr const char* PickupTrigger = "Pickup";

    // May be empty.
    Engine::Handle<SoundManager> sound;
    Engine::Handle<SoundManager> placeSound;
    std::string emptyBaitItemName;
    std::string infusedBaitItemName;
    std::string envBaitPlacedInAlchemyMachine;
    std::string envInfusedBaitCode;
    std::shared_ptr<Engine::Sprite> emptyBaitSprite;
    std::shared_ptr<Engine::Sprite> infusedBaitSprite;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;

    HolderState State() const { return state; }
    void InfuseBait(const std::string& serializedInfuseData);

    // Animation events of "Pickup".
    void FinishPickup();
    void PlayPickupSound();

    void OnStart() override;
    void OnPointerDown() override;
    void OnDestroy() override { pickupAnimTransaction.FinishIfOpen(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // Stores and shows the state.
    void SetState(HolderState value);
    void ShowState();

    ItemDefinitionService* itemDefinitionService = nullptr;
    InventoryService* inventory = nullptr;
    EnvironmentStorage* environment = nullptr;
    Engine::Handle<Engine::Animator> animator;
    HeldAnimationTransaction pickupAnimTransaction;
    HolderState state = HolderState::EMPTY;
};

}  // namespace Game
