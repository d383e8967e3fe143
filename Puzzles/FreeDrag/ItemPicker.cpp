/*
 * Creates objects in two steps: a button stores itself as the choice in the InventorySelectionRoot
 * on its parent, and a later press on the InventorySelectionSpace copies that button's item to the
 * pointer. The space finds the root by a search of the world by type, so it needs no reference to
 * it. The choice held by the root is the only state the two steps share.
 */
#include "Puzzles/FreeDrag/ItemPicker.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/Common/PointerDrag.h"

namespace Game {

void InventoryItem::OnClickButton() {
    auto* parent = GetGameObject().Parent();
    // A later click replaces an earlier choice, and a button whose parent carries no root does
    // nothing.
    if (auto* root = parent ? parent->GetComponent<InventorySelectionRoot>() : nullptr) root->SetSelectedItem(this);
}

void InventoryItem::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<InventoryItem>("InventoryItem")
        .Field("abstractItemInventory", &InventoryItem::abstractItemInventory)
        .Method("OnClickButton", &InventoryItem::OnClickButton);
}

void InventorySelectionRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<InventorySelectionRoot>("InventorySelectionRoot");
}

void InventorySelectionSpace::OnPointerDown() {
    auto& world = Engine::World::Current();
    auto* root = world.FindObjectOfType<InventorySelectionRoot>();
    auto* chosen = root ? root->GetSelectedItem() : nullptr;
    if (!chosen) return;
    const auto* original = chosen->GetAbstractItemInventory();
    const auto point = PointerWorldPoint();
    if (!original) {
        Engine::Log::Warning("Item picker button {0} names no item to copy.", chosen->GetGameObject().Name());
    } else if (point) {
        auto& copy = world.Instantiate(original->GetGameObject(), nullptr, {point->x, point->y, 0},
                                       Engine::Quaternion::Identity());
        // The originals wait inactive in the scene.
        copy.SetActive(true);
    }
    // Reached even when the button names no item or the pointer gives no point, so a press with a
    // choice uses it up whether or not a copy was made.
    root->DestroySelectedItem();
}

void InventorySelectionSpace::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<InventorySelectionSpace>("InventorySelectionSpace");
}

void DragableItem::OnPointerHeld() {
    // Without a pointer point the copy stays where it is.
    if (const auto point = PointerWorldPoint()) GetTransform().SetPosition({point->x, point->y, 0});
}

void DragableItem::RegisterType(Engine::TypeRegistry& registry) { registry.Register<DragableItem>("DragableItem"); }

}  // namespace Game
