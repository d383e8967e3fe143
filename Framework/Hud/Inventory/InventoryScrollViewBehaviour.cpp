/*
 * Builds a column of cells and keeps it in step with the inventory service. OnStart computes the
 * cell size, creates the cells, fills them from the owned items and then subscribes to inventory
 * changes; from there on, service events drive the cells. An item's position is the index of its
 * cell in itemContainers, so cells are appended and not reordered. Taps travel the other way: a
 * cell calls Clicked, which sets the selection in the service, and the frames change when the
 * service reports the new selection.
 */
#include "Framework/Hud/Inventory/InventoryScrollViewBehaviour.h"

#include "Engine/Core/Template.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Hud/Inventory/ItemBehaviour.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Languages/LanguageService.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"

#include <algorithm>

namespace Game {

// The order matters: ComputeSize must run before cells are made, because they take squareSize, and
// the existing items are added before the bar listens for inventory changes. Without an inventory
// service it stops early, with no cells and no subscriptions.
void InventoryScrollViewBehaviour::OnStart() {
    if (auto* scaler = GetComponentInParent<Engine::CanvasScaler>()) {
        screenWidth = scaler->ReferenceResolution().x;
        screenHeight = scaler->ReferenceResolution().y;
    } else {
        Engine::Log::Warning("The inventory bar '{0}' has no canvas scaler above it; the screen size is used.",
                             GetGameObject().Name());
        screenWidth = static_cast<float>(Engine::Screen::Width());
        screenHeight = static_cast<float>(Engine::Screen::Height());
    }
    ComputeSize();

    auto& controller = GameController::Instance();
    inventoryService = controller.InventoryService();
    languageService = controller.LanguageService();
    playerPrefsService = &PlayerPrefsService::Instance();
    if (!inventoryService) {
        Engine::Log::Warning("The inventory bar '{0}' found no story inventory; it stays empty.",
                             GetGameObject().Name());
        SetItemText(std::nullopt);
        return;
    }
    subscriptions.Add(playerPrefsService->LanguageChanged.Subscribe([this](void*, const Engine::EventArgs&) {
        OnLanguageChanged();
    }));

    SupplimentContainerSpaces(containerCount);
    AddExistingItems();

    subscriptions.Add(inventoryService->InventoryChanged.Subscribe(
        [this](void*, const InventoryChangedEventArgs& e) { OnInventoryChanged(e); }));
    subscriptions.Add(inventoryService->SelectedChanged.Subscribe(
        [this](void*, const SelectedItemChangedEventArgs& e) { OnSelectedItemChanged(e); }));

    SetItemText(inventoryService->SelectedItem());
}

// The handlers capture this, so they must be dropped before the bar goes away.
void InventoryScrollViewBehaviour::OnDestroy() { subscriptions.Clear(); }

// The cell side is the smaller of a share of the width and an equal split of the height left after
// the gaps. With a 1920 by 1080 reference, maxWidth 0.1, maxHeight 0.8, 5 visible cells and a gap
// of 10, the width allows 192 and the height (864 - 40) / 5, cut to 164, so the side is 164 and
// the bar 860 high.
void InventoryScrollViewBehaviour::ComputeSize() {
    // At least 1, since the height is divided by it.
    const int visible = std::max(visibleContainerCount, 1);
    const int byWidth = static_cast<int>(screenWidth * maxWidth);
    const int byHeight = static_cast<int>(
        (screenHeight * maxHeight - static_cast<float>(spaceBetweenContainers * (visible - 1))) / static_cast<float>(visible));
    squareSize = std::max(std::min(byWidth, byHeight), 0);

    Engine::RectTransform::Require(GetGameObject())
        .SetSize({static_cast<float>(squareSize),
                  static_cast<float>(squareSize * visible + spaceBetweenContainers * (visible - 1))});
    SizeContent();
}

// Sizes by containerCount and not by the number of cells made, so containerCount must be raised
// before this is called.
void InventoryScrollViewBehaviour::SizeContent() {
    Engine::GameObject* contentObject = content.Get();
    if (!contentObject) return;
    const int count = std::max(containerCount, 0);
    const int gaps = std::max(count - 1, 0);
    Engine::RectTransform::Require(*contentObject)
        .SetSize({static_cast<float>(squareSize), static_cast<float>(squareSize * count + spaceBetweenContainers * gaps)});
}

void InventoryScrollViewBehaviour::SupplimentContainerSpaces(int count) {
    // Fixed before the loop, because the vector grows inside it; new cells continue the numbering
    // from the last one.
    const int first = static_cast<int>(itemContainers.size());
    const auto side = static_cast<float>(squareSize);
    for (int pos = first; pos < first + count; ++pos) {
        itemContainers.emplace_back(&InstantiateEmptyItemContainer(pos, side, side));
    }
}

ItemBehaviour& InventoryScrollViewBehaviour::InstantiateEmptyItemContainer(int pos, float width, float height) {
    Engine::GameObject* parent = content.Get() ? content.Get() : &GetGameObject();
    Engine::GameObject* cellObject = nullptr;
    if (itemContainerTemplate) {
        cellObject = &Engine::Instantiate(*itemContainerTemplate, parent);
    } else {
        Engine::Log::Error("The inventory bar '{0}' has no cell template; its cells are left bare.",
                           GetGameObject().Name());
        cellObject = &Engine::World::Current().CreateObject("ItemContainer", parent);
    }
    ItemBehaviour* cell = cellObject->GetComponent<ItemBehaviour>();
    if (!cell) cell = &cellObject->AddComponent<ItemBehaviour>();
    cell->SetSize(width, height);
    // With a side of 164 and a gap of 10, cell 3 starts 522 units below the top.
    cell->SetY(static_cast<float>(pos * (squareSize + spaceBetweenContainers)));
    cell->SetInvBehaviour(this);
    return *cell;
}

void InventoryScrollViewBehaviour::AddExistingItems() {
    if (!inventoryService) return;
    for (const OwnedItem& item : inventoryService->SortedOwned()) AddToInventory(item);
}

// The upper bound also limits growth, since AddToInventory makes a cell for each missing position
// up to the item's.
bool InventoryScrollViewBehaviour::UsablePosition(int position) {
    if (position >= 0 && position <= MaxItemPosition) return true;
    Engine::Log::Warning("An inventory item lies at the unusable position {0}; the bar skips it.", position);
    return false;
}

ItemBehaviour* InventoryScrollViewBehaviour::ContainerAt(int position) const {
    if (position < 0 || static_cast<size_t>(position) >= itemContainers.size()) return nullptr;
    return itemContainers[static_cast<size_t>(position)].Get();
}

ItemBehaviour* InventoryScrollViewBehaviour::CellFor(const OwnedItem& item) const {
    return UsablePosition(item.ItemPosition) ? ContainerAt(item.ItemPosition) : nullptr;
}

void InventoryScrollViewBehaviour::AddToInventory(const OwnedItem& item) {
    const int position = item.ItemPosition;
    if (!UsablePosition(position)) return;
    const int cells = static_cast<int>(itemContainers.size());
    if (position >= cells) {
        // With 5 cells, an item at position 7 grows the bar by 3, giving cells 5, 6 and 7; the two
        // before it stay empty until items arrive.
        const int grow = position - cells + 1;
        containerCount += grow;
        SupplimentContainerSpaces(grow);
        SizeContent();
    }
    ItemBehaviour* cell = ContainerAt(position);
    if (!cell) return;
    if (cell->Item()) Engine::Log::Warning(ReplacedItemWarning, position);
    cell->SetItem(item);
    // An item that is already selected when it is added gets its mark here; while OnStart adds the
    // existing items, the bar is not yet subscribed to selection changes.
    const auto& selected = inventoryService ? inventoryService->SelectedItem() : std::nullopt;
    if (selected && *selected == item) cell->SetSelected(true);
}

void InventoryScrollViewBehaviour::RemoveFromInventory(const OwnedItem& item) {
    if (ItemBehaviour* cell = CellFor(item)) cell->SetItem(std::nullopt);
    SetItemText(std::nullopt);
}

void InventoryScrollViewBehaviour::SetItemText(const std::optional<OwnedItem>& ownedItem) {
    Engine::Text* label = itemText.Get();
    if (!label) return;
    Engine::GameObject* panel = label->GetGameObject().Parent();
    // The label's parent is hidden too, so no empty panel is left on screen.
    if (!ownedItem || !ownedItem->ItemDefinition) {
        label->SetText("");
        if (panel) panel->SetActive(false);
        return;
    }
    if (panel) panel->SetActive(true);
    label->SetText(languageService ? languageService->GetText(ownedItem->ItemDefinition->Name) : std::string());
}

void InventoryScrollViewBehaviour::Clicked(ItemBehaviour& cell) {
    if (!inventoryService) return;
    // A copy: setting the selection may replace what the cell holds.
    const std::optional<OwnedItem> item = cell.Item();
    inventoryService->SetSelectedItem(item);
    // OnSelectedItemChanged touches just the cells, so the label has to be set here.
    SetItemText(item);
}

void InventoryScrollViewBehaviour::OnInventoryChanged(const InventoryChangedEventArgs& e) {
    switch (e.Type) {
        case InventoryChangedEventArgs::ChangeType::ADD:
            AddToInventory(e.Item);
            break;
        case InventoryChangedEventArgs::ChangeType::REMOVE:
            RemoveFromInventory(e.Item);
            break;
    }
}

// The old cell is cleared before the new one is marked, so when both items share a position the
// cell ends up selected.
void InventoryScrollViewBehaviour::OnSelectedItemChanged(const SelectedItemChangedEventArgs& e) {
    if (e.LastItem) {
        if (ItemBehaviour* cell = CellFor(*e.LastItem)) cell->SetSelected(false);
    }
    if (e.NewItem) {
        if (ItemBehaviour* cell = CellFor(*e.NewItem)) cell->SetSelected(true);
    }
}

void InventoryScrollViewBehaviour::OnLanguageChanged() {
    // The label holds finished text, not the item's name key, so the selected item is looked up
    // again and its name fetched anew.
    SetItemText(inventoryService ? inventoryService->SelectedItem() : std::nullopt);
}

void InventoryScrollViewBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<InventoryScrollViewBehaviour>("InventoryScrollViewBehaviour")
        .Field("content", &InventoryScrollViewBehaviour::content)
        .Field("itemContainerTemplate", &InventoryScrollViewBehaviour::itemContainerTemplate)
        .Field("maxWidth", &InventoryScrollViewBehaviour::maxWidth)
        .Field("maxHeight", &InventoryScrollViewBehaviour::maxHeight)
        .Field("containerCount", &InventoryScrollViewBehaviour::containerCount)
        .Field("visibleContainerCount", &InventoryScrollViewBehaviour::visibleContainerCount)
        .Field("spaceBetweenContainers", &InventoryScrollViewBehaviour::spaceBetweenContainers)
        .Field("itemText", &InventoryScrollViewBehaviour::itemText);
}

}  // namespace Game
