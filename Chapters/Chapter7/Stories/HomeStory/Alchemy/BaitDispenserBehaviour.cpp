/*
 * Gives the player an empty bait by way of an animation. A click is tested against the inventory
 * and two stored states, then the animation is triggered, and its FinishPickup event adds the
 * item. isDispensing covers the time in between, when the new bait is not yet in a place the test
 * looks at.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/BaitDispenserBehaviour.h"

#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/BaitNames.h"
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionService.h"

namespace Game {

void BaitDispenserBehaviour::OnStart() {
    auto& controller = GameController::Instance();
    itemDefinitionService = controller.ItemDefinitionService();
    inventory = controller.InventoryService();
    environment = controller.EnvironmentStorage();
    animator = RequireAnimator(*this);
}

// A missing inventory counts as holding no bait, and the stored states still decide. Any rod state
// except IDLE blocks, so a rod that is UP_WITH_FISH does too.
bool BaitDispenserBehaviour::AlreadyHasOneItem() const {
    if (inventory && (inventory->HasItem(emptyBaitItemName) || inventory->HasItem(infusedBaitItemName))) return true;
    return StoredHolderState(environment, envBaitPlacedInAlchemyMachine) != HolderState::EMPTY ||
           StoredRodState(environment, envFishingRodState) != RodState::IDLE;
}

void BaitDispenserBehaviour::OnPointerDown() {
    if (isDispensing || AlreadyHasOneItem()) return;
    // Must be set before the branch: without an animator FinishPickup runs at once and clears it,
    // and setting it afterwards would block every later click.
    isDispensing = true;
    if (auto* target = animator.Get()) {
        target->SetTrigger(DispenseTrigger);
    } else {
        FinishPickup();  // nothing would end the animation
    }
}

void BaitDispenserBehaviour::FinishPickup() {
    if (itemDefinitionService && inventory) {
        // An item name without a definition adds nothing.
        if (const auto* item = itemDefinitionService->Find(emptyBaitItemName)) inventory->AddItem(item);
    }
    // Cleared outside the check, so that a failed pickup does not lock the dispenser.
    isDispensing = false;
}

void BaitDispenserBehaviour::PlaySound() { PlayIfSet(sound.Get()); }

void BaitDispenserBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BaitDispenserBehaviour>("BaitDispenserBehaviour")
        .Field("sound", &BaitDispenserBehaviour::sound)
        .Field("emptyBaitItemName", &BaitDispenserBehaviour::emptyBaitItemName)
        .Field("infusedBaitItemName", &BaitDispenserBehaviour::infusedBaitItemName)
        .Field("envBaitPlacedInAlchemyMachine", &BaitDispenserBehaviour::envBaitPlacedInAlchemyMachine)
        .Field("envFishingRodState", &BaitDispenserBehaviour::envFishingRodState)
        .Method("FinishPickup", &BaitDispenserBehaviour::FinishPickup)
        .Method("PlaySound", &BaitDispenserBehaviour::PlaySound);
}

}  // namespace Game
