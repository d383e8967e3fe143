#include "GameController/Inventory/InventoryRepository.h"

#include "Engine/Platform/Log.h"

#include <set>

namespace Game {

InventoryRepository::InventoryRepository(const ItemDefinitionRepository& itemRepository, std::string filePath)
    : AbstractDynamicDataRepository(std::move(filePath)), itemRepository(itemRepository) {
    LoadData();
}

std::vector<OwnedItem> InventoryRepository::Deserialize(const InventoryFileJSON& rawData) {
    std::vector<const OwnedItemJSON*> known;
    for (const auto& record : rawData.owned) {
        if (itemRepository.Find(record.name)) known.push_back(&record);
    }
    // A position the bar cannot show, or one an earlier item already holds, would hide the item
    // for good; such an item moves to the lowest free position instead.
    std::set<int> taken;
    std::vector<bool> keeps;
    for (const OwnedItemJSON* record : known) {
        keeps.push_back(record->position && taken.insert(*record->position).second);
    }
    std::vector<OwnedItem> owned;
    int next = 0;
    for (size_t i = 0; i < known.size(); ++i) {
        const OwnedItemJSON& record = *known[i];
        int position = record.position.value_or(0);
        if (!keeps[i]) {
            while (taken.count(next) > 0) ++next;
            position = next;
            taken.insert(position);
            Engine::Log::Warning(MovedItemWarning, record.name, fileStoragePath, position);
        }
        owned.emplace_back(*itemRepository.Find(record.name), position, record.content);
    }
    return owned;
}

InventoryFileJSON InventoryRepository::Serialize() {
    InventoryFileJSON file;
    for (const auto& [name, item] : data) file.owned.push_back({name, item.ItemPosition, item.Content});
    return file;
}

}  // namespace Game
