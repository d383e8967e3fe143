/*
 * Gathers the story services a Desert prop needs and wraps the usual questions and actions on
 * them. Take copies the four pointers once, and the other methods test the one they use before
 * calling it, so a prop can call them without checks of its own.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"

#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

DesertServices DesertServices::Take() {
    auto& controller = GameController::Instance();
    // The values fill the struct by position, so their order must follow the member declarations.
    return {controller.PlayerProgressService(), controller.CheckpointService(), controller.InventoryService(),
            controller.EnvironmentStorage()};
}

bool DesertServices::HasReached(const std::string& checkpointName) const {
    return progress && progress->HasReached(checkpointName);
}

void DesertServices::Reach(const std::string& checkpointName, const Engine::Component& owner) const {
    // Checked before the lookup, so a checkpoint already reached is neither searched for nor
    // reached again.
    if (!progress || progress->HasReached(checkpointName)) return;
    if (const auto* checkpoint = FindCheckpoint(checkpoints, checkpointName, owner)) progress->ReachCheckpoint(checkpoint);
}

std::string DesertServices::SelectedName() const {
    const auto* selected = SelectedItemDefinition(inventory);
    // An empty result can also come from a definition whose name is empty.
    return selected ? selected->Name : std::string();
}

bool DesertServices::SelectedIs(const std::string& itemName) const {
    const auto* selected = SelectedItemDefinition(inventory);
    return selected && selected->Name == itemName;
}

bool DesertServices::Owns(const std::string& itemName) const { return inventory && inventory->HasItem(itemName); }

void DesertServices::Remove(const std::string& itemName) const {
    const auto* owned = inventory ? inventory->FindOwned(itemName) : nullptr;
    // Removal goes by definition, so an owned entry without one is left in place.
    if (owned && owned->ItemDefinition) inventory->RemoveItem(owned->ItemDefinition);
}

void DesertServices::Store(const std::string& key, const std::string& value) const {
    if (environment) environment->Set(key, value);
}

}  // namespace Game
