#pragma once

#include "GameController/Generics/AbstractDynamicDataRepository.h"
#include "GameController/Inventory/InventoryJSON.h"
#include "GameController/Inventory/OwnedItem.h"
#include "GameController/Items/ItemDefinitionRepository.h"

#include <string>
#include <vector>

namespace Game {

// The items a story's player owns, saved in its "inventory.json".
class InventoryRepository : public AbstractDynamicDataRepository<OwnedItem, InventoryFileJSON> {
public:
    static constexpr const char* MovedItemWarning =
        "Item '{0}' in '{1}' has no usable position; it is placed at position {2}.";

    InventoryRepository(const ItemDefinitionRepository& itemRepository, std::string filePath);

protected:
    // Records naming an item the story does not have are dropped; an item without a usable
    // position of its own goes to the lowest free one, with a warning.
    std::vector<OwnedItem> Deserialize(const InventoryFileJSON& rawData) override;
    InventoryFileJSON GenerateEmptyJsonFile() override { return {}; }
    InventoryFileJSON Serialize() override;

private:
    const ItemDefinitionRepository& itemRepository;
};

}  // namespace Game
