/*
 * Lets a tap on the burner trade the selected item for a checkpoint. OnStart fetches the services
 * that the tap handler relies on, and reaching the checkpoint is also what makes later taps do
 * nothing.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Items/BurnerSolvableBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void BurnerSolvableBehaviour::OnStart() {
    auto& controller = GameController::Instance();
    inventory = controller.InventoryService();
    checkpointService = controller.CheckpointService();
    playerProgressService = controller.PlayerProgressService();
}

void BurnerSolvableBehaviour::OnPointerDown() {
    if (!playerProgressService || playerProgressService->HasReached(checkpointName)) return;
    const auto* selected = SelectedItemDefinition(inventory);
    // Nothing selected or the wrong item leaves everything unchanged, with no message.
    if (!selected || selected->Name != itemName) return;
    const auto* checkpoint = FindCheckpoint(checkpointService, checkpointName, *this);
    if (!checkpoint) return;  // the story lacks it: the item is kept
    // Both changes come after all the checks, so a refused tap neither uses up the item nor moves
    // the story on.
    playerProgressService->ReachCheckpoint(checkpoint);
    inventory->RemoveItem(selected);
}

void BurnerSolvableBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BurnerSolvableBehaviour>("BurnerSolvableBehaviour")
        .Field("checkpointName", &BurnerSolvableBehaviour::checkpointName)
        .Field("itemName", &BurnerSolvableBehaviour::itemName);
}

}  // namespace Game
