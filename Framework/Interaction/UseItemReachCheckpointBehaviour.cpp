/*
 * Exchanges a selected item for a checkpoint when the object is pressed. OnStart caches the
 * services; OnPointerDown compares the selection with itemName, and a press that does not match
 * shows the remark instead.
 */
#include "Framework/Interaction/UseItemReachCheckpointBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void UseItemReachCheckpointBehaviour::OnStart() {
    auto& controller = GameController::Instance();
    playerProgressService = controller.PlayerProgressService();
    checkpointService = controller.CheckpointService();
    inventory = controller.InventoryService();
}

void UseItemReachCheckpointBehaviour::OnPointerDown() {
    const auto* selected = SelectedItemDefinition(inventory);
    // Once the checkpoint is reached, even the right item falls through to the remark and is kept.
    // The null tests come first because the later ones dereference both pointers.
    if (selected && playerProgressService && !playerProgressService->HasReached(checkpointName) &&
        selected->Name == itemName) {
        const auto* checkpoint = FindCheckpoint(checkpointService, checkpointName, *this);
        // A checkpoint the story lacks could never be reached: the item is kept.
        if (!checkpoint) return;
        // The inventory needs no test here, as SelectedItemDefinition returns nullptr without one.
        inventory->RemoveItem(selected);
        playerProgressService->ReachCheckpoint(checkpoint);
        // Keeps the remark from following a successful use.
        return;
    }
    ShowStoryText();
}

void UseItemReachCheckpointBehaviour::ShowStoryText() {
    if (auto* text = storyText.Get()) text->DisplayText();
}

void UseItemReachCheckpointBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<UseItemReachCheckpointBehaviour>("UseItemReachCheckpointBehaviour")
        .Field("itemName", &UseItemReachCheckpointBehaviour::itemName)
        .Field("checkpointName", &UseItemReachCheckpointBehaviour::checkpointName)
        .Field("storyText", &UseItemReachCheckpointBehaviour::storyText)
        .Method("ShowStoryText", &UseItemReachCheckpointBehaviour::ShowStoryText);
}

}  // namespace Game
