#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class CheckpointService;
class InventoryService;
class ItemDefinitionService;
class PlayerProgressService;
class SoundManager;

// An item lying in the scene: a released tap plays "PickUp" under an animation transaction, and
// the animation's end adds the item to the inventory and reaches the checkpoint. The object itself
// stays; the checkpoint makes the state object holding it show its solved content.
class BasicPickupBehaviour : public Engine::Component {
public:
    static constexpr const char* PickUpTrigger = "PickUp";

    std::string checkpointName;
    std::string itemName;
    // May be empty.
    Engine::Handle<SoundManager> soundManager;

    bool IsAnimating() const { return animationTransaction.IsOpen(); }

    void StartAnimation();
    // Animation event at the end of "PickUp".
    void FinishAnimation();
    // Animation event.
    void PlaySound();

    void OnStart() override;
    void OnPointerUp() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::Animator> animator;
    PlayerProgressService* playerProgressService = nullptr;
    ItemDefinitionService* itemDefinitionService = nullptr;
    CheckpointService* checkpointService = nullptr;
    InventoryService* inventory = nullptr;
    HeldAnimationTransaction animationTransaction;
};

}  // namespace Game
