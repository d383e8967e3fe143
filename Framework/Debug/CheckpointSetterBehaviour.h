#pragma once

#include "Engine/Core/Component.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class CheckpointService;
class InventoryService;
class ItemDefinitionService;
class PlayerProgressService;
struct Checkpoint;

// A developer aid that puts the current story in a wanted state: a checkpoint reached together
// with everything it requires, and chosen items in the inventory. Invoked by name from tools
// ("ReachCheckpoint" with a checkpoint name, "AddToInventory").
class CheckpointSetterBehaviour : public Engine::Component {
public:
    // Reaches every checkpoint the given one requires, depth first in list order, then the
    // checkpoint itself. Each checkpoint is visited once, so a cyclic graph ends.
    void ReachCheckpoint(const Checkpoint* checkpoint);
    // The same for a checkpoint of the story by name; an unknown name is logged and skipped.
    void ReachCheckpointNamed(const std::string& checkpointName);
    // Adds the items of `itemNames` in order, without content; unknown names are logged and skipped.
    void AddToInventory();

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool HasServices() const;
    void Reach(const Checkpoint& checkpoint, std::unordered_set<const Checkpoint*>& visited);

    // Shown under a heading in the editor as a note; nothing reads it.
    std::string lastCheckpointName;
    std::vector<std::string> itemNames;

    CheckpointService* checkpointService = nullptr;
    PlayerProgressService* playerProgressService = nullptr;
    ItemDefinitionService* itemDefinitionService = nullptr;
    InventoryService* inventoryService = nullptr;
};

}  // namespace Game
