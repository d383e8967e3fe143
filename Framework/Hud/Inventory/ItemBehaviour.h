#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/UiPointer.h"
#include "GameController/Inventory/OwnedItem.h"

#include <memory>
#include <optional>

namespace Engine {
class GameObject;
class Image;
class Sprite;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class InventoryScrollViewBehaviour;

// One cell of the inventory bar: shows the picture of the item at its position, and its frame
// shows whether that item is the selected one. A tap tells the bar.
class ItemBehaviour : public Engine::Component, public Engine::UiClickHandler {
public:
    bool Selected() const { return selected; }
    void SetSelected(bool value) { selected = value; }

    const std::optional<OwnedItem>& Item() const { return item; }
    // Replaces the picture under the holder by a copy of the item's template (none for no item,
    // or for an item whose template is missing).
    void SetItem(std::optional<OwnedItem> value);

    InventoryScrollViewBehaviour* InvBehaviour() const { return invBehaviour.Get(); }
    void SetInvBehaviour(InventoryScrollViewBehaviour* bar) { invBehaviour = bar; }

    void SetSize(float width, float height);
    // The cell's vertical place in the column: y canvas units below the top.
    void SetY(float y);

    void OnStart() override;
    void OnUpdate() override;
    void OnUiClick(const Engine::UiPointerEvent& event) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ShowFrame(const std::shared_ptr<Engine::Sprite>& sprite);

    Engine::Handle<Engine::Image> itemFrame;
    std::shared_ptr<Engine::Sprite> selectedSprite;
    std::shared_ptr<Engine::Sprite> emptySprite;
    Engine::Handle<Engine::GameObject> pictureHolder;

    bool selected = false;
    std::optional<OwnedItem> item;
    Engine::Handle<InventoryScrollViewBehaviour> invBehaviour;
};

}  // namespace Game
