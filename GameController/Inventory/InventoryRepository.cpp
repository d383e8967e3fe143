#include "GameController/Inventory/InventoryRepository.h"

namespace Game {

InventoryRepository::InventoryRepository(const ItemDefinitionRepository& itemRepository, std::string filePath)
    : AbstractDynamicDataRepository(std::move(filePath)), itemRepository(itemRepository) {
    LoadData();
}

std::vector<OwnedItem> InventoryRepository::Deserialize(const InventoryFileJSON& rawData) {
    std::vector<OwnedItem> owned;
    for (const auto& record : rawData.owned) {
        if (const ItemDefinition* definition = itemRepository.Find(record.name)) {
            owned.emplace_back(*definition, record.position, record.content);
        }
    }
    return owned;
}

InventoryFileJSON InventoryRepository::Serialize() {
    InventoryFileJSON file;
    for (const auto& [name, item] : data) file.owned.push_back({name, item.ItemPosition, item.Content});
    return file;
}

}  // namespace Game
