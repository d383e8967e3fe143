#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;
class InventoryService;
class ItemDefinitionService;
class SoundManager;

// Hands out one empty bait at a time, and only while no bait exists anywhere (inventory, holder, rod).
class BaitDispenserBehaviour : public Engine::Component {
public:
    static constexpr const char* DispenseTrigger = "Dispense";

    // May be empty.
    Engine::Handle<SoundManager> sound;
    std::string emptyBaitItemName;
    std::string infusedBaitItemName;
    std::string envBaitPlacedInAlchemyMachine;
    std::string envFishingRodState;

    bool AlreadyHasOneItem() const;

    // Animation events of "Dispense".
    void FinishPickup();
    void PlaySound();

    void OnStart() override;
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    ItemDefinitionService* itemDefinitionService = nullptr;
    InventoryService* inventory = nullptr;
    EnvironmentStorage* environment = nullptr;
    Engine::Handle<Engine::Animator> animator;
    bool isDispensing = false;
};

}  // namespace Game
