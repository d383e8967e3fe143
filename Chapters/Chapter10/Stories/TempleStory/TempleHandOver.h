#pragma once

#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <string>

namespace Game {

// The item given up for its checkpoint: it leaves the inventory and the checkpoint is reached.
inline void HandOverForCheckpoint(const std::string& itemName, const Checkpoint* checkpoint) {
    auto& game = GameController::Instance();
    auto* inventory = game.InventoryService();
    auto* progress = game.PlayerProgressService();
    // A checkpoint the story lacks could never be reached: the item is kept.
    if (!inventory || !progress || !checkpoint) return;
    if (const auto* owned = inventory->FindOwned(itemName)) inventory->RemoveItem(owned->ItemDefinition);
    progress->ReachCheckpoint(checkpoint);
}

}  // namespace Game
