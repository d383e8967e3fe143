#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "GameController/Inventory/OwnedItem.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class GameObject;
class Template;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class InventoryService;
class ItemBehaviour;
class LanguageService;
class PlayerPrefsService;
struct InventoryChangedEventArgs;
struct SelectedItemChangedEventArgs;

// The in-room inventory bar: a column of square cells, one per inventory position, mirroring the
// current story's inventory and its selection, with a label naming the selected item. Cells are
// sized from the canvas reference resolution and the bar only grows.
class InventoryScrollViewBehaviour : public Engine::Component {
public:
    // Positions beyond this (or below 0) come only from an edited save: such items are skipped.
    static constexpr int MaxItemPosition = OwnedItem::MaxPosition;
    static constexpr const char* ReplacedItemWarning = "Replaced an existing item at position {0}";

    void ComputeSize();
    void SupplimentContainerSpaces(int count);
    ItemBehaviour& InstantiateEmptyItemContainer(int pos, float width, float height);
    void AddExistingItems();
    void AddToInventory(const OwnedItem& item);
    void RemoveFromInventory(const OwnedItem& item);
    void SetItemText(const std::optional<OwnedItem>& ownedItem);
    // A cell was tapped: its item (or nothing) becomes the selection, and the label names it.
    void Clicked(ItemBehaviour& cell);

    void OnInventoryChanged(const InventoryChangedEventArgs& e);
    void OnSelectedItemChanged(const SelectedItemChangedEventArgs& e);
    void OnLanguageChanged();

    int SquareSize() const { return squareSize; }
    int ContainerCount() const { return containerCount; }
    // The cell of a position, or nullptr when the bar has none there.
    ItemBehaviour* ContainerAt(int position) const;
    size_t ContainerTotal() const { return itemContainers.size(); }

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // The cell of an item's position; an unusable position is logged and gives nullptr.
    ItemBehaviour* CellFor(const OwnedItem& item) const;
    static bool UsablePosition(int position);
    void SizeContent();

    Engine::Handle<Engine::GameObject> content;
    std::shared_ptr<Engine::Template> itemContainerTemplate;
    float maxWidth = 0;
    float maxHeight = 0;
    int containerCount = 0;
    int visibleContainerCount = 0;
    int spaceBetweenContainers = 0;
    Engine::Handle<Engine::Text> itemText;

    std::vector<Engine::Handle<ItemBehaviour>> itemContainers;
    InventoryService* inventoryService = nullptr;
    LanguageService* languageService = nullptr;
    PlayerPrefsService* playerPrefsService = nullptr;
    int squareSize = 0;
    float screenWidth = 0;
    float screenHeight = 0;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
