/*
 * Keeps a player's inventory on top of a repository that holds the owned items, while the
 * selection lives here in memory. Additions and removals go to the repository first and are
 * announced by event afterwards, so listeners see the new state. Items are matched by name, and a
 * new item's position is worked out from the sorted list of those already owned.
 */
#include "GameController/Inventory/InventoryService.h"

#include "Engine/Platform/Log.h"

#include <algorithm>

namespace Game {

std::vector<OwnedItem> InventoryService::SortedOwned() const {
    std::vector<OwnedItem> sorted;
    sorted.reserve(Owned().Size());
    for (const auto& [name, item] : Owned()) sorted.push_back(item);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const OwnedItem& a, const OwnedItem& b) { return a.ItemPosition < b.ItemPosition; });
    return sorted;
}

void InventoryService::SetSelectedItem(std::optional<OwnedItem> item) {
    // The old selection is moved out before being overwritten, and the new one is in place before
    // the event, so a handler calling SelectedItem() already gets the new value.
    std::optional<OwnedItem> previous = std::move(selectedItem);
    selectedItem = std::move(item);
    SelectedChanged.Raise(this, SelectedItemChangedEventArgs(std::move(previous), selectedItem));
}

void InventoryService::AddItem(const ItemDefinition* item, const std::string& content) {
    if (!item) {
        Engine::Log::Warning("Tried to add no item to the inventory '{0}'.", FileStoragePath());
        return;
    }
    if (HasItem(item->Name)) return;
    OwnedItem owned(*item, GetNextAvailablePosition(), content);
    repository.Add(owned);
    InventoryChanged.Raise(this,
                           InventoryChangedEventArgs(InventoryChangedEventArgs::ChangeType::ADD, std::move(owned)));
}

void InventoryService::RemoveItem(const ItemDefinition* item) {
    if (!item) {
        Engine::Log::Warning("Tried to remove no item from the inventory '{0}'.", FileStoragePath());
        return;
    }
    const OwnedItem* found = FindOwned(item->Name);
    if (!found) return;
    // Copied because found points into the repository's data, which the removal changes; the copy
    // still serves the selection check and the event.
    OwnedItem removed = *found;
    repository.Remove(removed);
    if (selectedItem && *selectedItem == removed) SetSelectedItem(std::nullopt);
    InventoryChanged.Raise(
        this, InventoryChangedEventArgs(InventoryChangedEventArgs::ChangeType::REMOVE, std::move(removed)));
}

void InventoryService::Reset() {
    repository.Reset();
    // A selection of an item no longer owned could still be used on a lock.
    if (selectedItem) SetSelectedItem(std::nullopt);
}

// Walks the items in ascending position and moves on at each match: positions 0, 1 and 3 give 0,
// 1, then 2, and 3 does not match, so 2 is returned. Without the sorting a gap could be missed. An
// empty inventory gives 0.
int InventoryService::GetNextAvailablePosition() const {
    int position = 0;
    for (const auto& item : SortedOwned()) {
        if (item.ItemPosition == position) position = item.ItemPosition + 1;
    }
    return position;
}

}  // namespace Game
