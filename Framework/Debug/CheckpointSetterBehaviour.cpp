/*
 * Forces story progress and inventory contents on request. OnStart takes four services from the
 * game controller, and each public action first checks that all of them are present, doing nothing
 * but log a warning otherwise. Reaching a checkpoint walks its requirements recursively, so
 * progress is built up from the prerequisites to the target.
 */
#include "Framework/Debug/CheckpointSetterBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {
namespace {
constexpr const char* NoStoryWarning = "The checkpoint setter has no story bound; nothing is changed.";
}

void CheckpointSetterBehaviour::OnStart() {
    auto& controller = GameController::Instance();
    checkpointService = controller.CheckpointService();
    playerProgressService = controller.PlayerProgressService();
    itemDefinitionService = controller.ItemDefinitionService();
    inventoryService = controller.InventoryService();
}

bool CheckpointSetterBehaviour::HasServices() const {
    // All four are required by every action, so adding items also needs the checkpoint services.
    if (checkpointService && playerProgressService && itemDefinitionService && inventoryService) return true;
    Engine::Log::Warning(NoStoryWarning);
    return false;
}

void CheckpointSetterBehaviour::ReachCheckpoint(const Checkpoint* checkpoint) {
    if (!HasServices()) return;
    if (!checkpoint) {
        Engine::Log::Warning("The checkpoint setter was given no checkpoint.");
        return;
    }
    std::unordered_set<const Checkpoint*> visited;
    Reach(*checkpoint, visited);
}

void CheckpointSetterBehaviour::ReachCheckpointNamed(const std::string& checkpointName) {
    // Checked here as well as in ReachCheckpoint, because the lookup below already uses
    // checkpointService.
    if (!HasServices()) return;
    const Checkpoint* checkpoint = checkpointService->Find(checkpointName);
    if (!checkpoint) {
        Engine::Log::Warning("The checkpoint setter found no checkpoint '{0}' in the story.", checkpointName);
        return;
    }
    ReachCheckpoint(checkpoint);
}

void CheckpointSetterBehaviour::Reach(const Checkpoint& checkpoint, std::unordered_set<const Checkpoint*>& visited) {
    // Marked before its requirements are followed, which is what stops a cycle. If C requires A
    // and B, and B requires A, the order is A, B, C; the second visit to A ends here.
    if (!visited.insert(&checkpoint).second) return;
    for (const Checkpoint* required : checkpoint.Required) {
        if (required) Reach(*required, visited);
    }
    playerProgressService->ReachCheckpoint(&checkpoint);
}

void CheckpointSetterBehaviour::AddToInventory() {
    if (!HasServices()) return;
    for (const std::string& name : itemNames) {
        const ItemDefinition* item = itemDefinitionService->Find(name);
        if (!item) {
            Engine::Log::Warning("The checkpoint setter found no item '{0}' in the story.", name);
            continue;
        }
        // Called once per entry, so a name listed twice is passed on twice.
        inventoryService->AddItem(item);
    }
}

void CheckpointSetterBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CheckpointSetterBehaviour>("CheckpointSetterBehaviour")
        .Field("lastCheckpointName", &CheckpointSetterBehaviour::lastCheckpointName)
        .Field("itemNames", &CheckpointSetterBehaviour::itemNames)
        .Method("ReachCheckpoint", &CheckpointSetterBehaviour::ReachCheckpointNamed)
        .Method("AddToInventory", &CheckpointSetterBehaviour::AddToInventory);
}

}  // namespace Game
