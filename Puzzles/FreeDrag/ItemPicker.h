#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

class DragableItem;

// A button of the item picker (its click is bound to OnClickButton): it becomes the choice of
// the InventorySelectionRoot on its parent object.
class InventoryItem : public Engine::Component {
public:
    // Set per scene object: the object copied when this choice is used.
    Engine::Handle<DragableItem> abstractItemInventory;

    DragableItem* GetAbstractItemInventory() const { return abstractItemInventory.Get(); }
    void OnClickButton();

    static void RegisterType(Engine::TypeRegistry& registry);
};

// Holds the picker's chosen button until a copy is made.
class InventorySelectionRoot : public Engine::Component {
public:
    void SetSelectedItem(InventoryItem* item) { inventoryItem = item; }
    InventoryItem* GetSelectedItem() const { return inventoryItem.Get(); }
    void DestroySelectedItem() { inventoryItem = nullptr; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<InventoryItem> inventoryItem;
};

// The area where a press creates, at the pointer, an active copy of the chosen item (once per choice).
class InventorySelectionSpace : public Engine::Component {
public:
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// A picked copy: it follows the pointer (at depth 0) while dragged.
class DragableItem : public Engine::Component {
public:
    void OnPointerHeld() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
