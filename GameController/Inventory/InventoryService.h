#pragma once

#include "Engine/Platform/Event.h"
#include "GameController/Inventory/InventoryRepository.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

struct InventoryChangedEventArgs : Engine::EventArgs {
    enum class ChangeType { ADD = 0, REMOVE = 1 };

    InventoryChangedEventArgs(ChangeType type, OwnedItem item) : Type(type), Item(std::move(item)) {}

    ChangeType Type;
    OwnedItem Item;
};

struct SelectedItemChangedEventArgs : Engine::EventArgs {
    SelectedItemChangedEventArgs(std::optional<OwnedItem> lastItem, std::optional<OwnedItem> newItem)
        : LastItem(std::move(lastItem)), NewItem(std::move(newItem)) {}

    std::optional<OwnedItem> LastItem;
    std::optional<OwnedItem> NewItem;
};

// A story's inventory: the owned items with their bar positions, saved at every change, and the
// item selected in the inventory bar, kept in memory only.
class InventoryService {
public:
    explicit InventoryService(InventoryRepository& repository) : repository(repository) {}

    const Engine::OrderedMap<std::string, OwnedItem>& Owned() const { return repository.Data(); }
    // The owned item of that name, or nothing, without a message.
    const OwnedItem* FindOwned(const std::string& itemName) const { return repository.Data().Find(itemName); }
    // A new list of the owned items in ascending position.
    std::vector<OwnedItem> SortedOwned() const;
    bool HasItem(const std::string& itemName) const { return repository.Data().Contains(itemName); }
    const std::string& FileStoragePath() const { return repository.FileStoragePath(); }

    const std::optional<OwnedItem>& SelectedItem() const { return selectedItem; }
    // Raises SelectedChanged every time, also when the same item (or nothing over nothing) is set.
    void SetSelectedItem(std::optional<OwnedItem> item);

    // Adds the item at the lowest free position and saves; nothing when it is owned already.
    void AddItem(const ItemDefinition* item, const std::string& content = "");
    // Removes the item and saves; clears the selection first when it was the selected item.
    void RemoveItem(const ItemDefinition* item);
    // Empties the inventory and deletes its file; a selection is cleared as well.
    void Reset();

    Engine::Event<InventoryChangedEventArgs> InventoryChanged;
    Engine::Event<SelectedItemChangedEventArgs> SelectedChanged;

private:
    int GetNextAvailablePosition() const;

    InventoryRepository& repository;
    std::optional<OwnedItem> selectedItem;
};

}  // namespace Game
