/*
 * Draws one inventory cell and passes taps on to its bar. SetItem swaps the picture at once, while
 * SetSelected just stores a flag that OnUpdate turns into a frame sprite, so a selection made
 * before OnStart still shows up at the next update.
 */
#include "Framework/Hud/Inventory/ItemBehaviour.h"

#include "Engine/Core/Template.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Hud/Inventory/InventoryScrollViewBehaviour.h"
#include "Framework/Hud/Inventory/ItemTemplate.h"

namespace Game {

void ItemBehaviour::SetItem(std::optional<OwnedItem> value) {
    item = std::move(value);
    Engine::GameObject* holder = pictureHolder.Get();
    if (!holder) return;
    Engine::Transform& holderTransform = holder->GetTransform();
    for (size_t i = 0; i < holderTransform.ChildCount(); ++i) {
        Engine::Destroy(holderTransform.GetChild(i).GetGameObject());
    }
    // The old picture has been cleared by now, so setting no item leaves the cell empty.
    if (!item || !item->ItemDefinition) return;
    // Of returns a raw pointer, so the handle is kept in a local until the picture is copied.
    const auto handle = item->ItemDefinition->GetItemTemplate();
    if (Engine::Template* picture = ItemTemplate::Of(handle.get())) Engine::Instantiate(*picture, holder);
}

void ItemBehaviour::SetSize(float width, float height) {
    Engine::RectTransform::Require(GetGameObject()).SetSize({width, height});
}

void ItemBehaviour::SetY(float y) {
    auto& rect = Engine::RectTransform::Require(GetGameObject());
    // Up is positive, so the distance is negated: y = 522 puts the cell at -522. The x place is
    // kept.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
}

void ItemBehaviour::OnStart() { ShowFrame(emptySprite); }

void ItemBehaviour::OnUpdate() {
    const auto& wanted = selected ? selectedSprite : emptySprite;
    Engine::Image* frame = itemFrame.Get();
    // Compared first so that the sprite is set on a change and not each frame.
    if (frame && frame->GetSprite() != wanted) ShowFrame(wanted);
}

void ItemBehaviour::ShowFrame(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::Image* frame = itemFrame.Get()) frame->SetSprite(sprite);
}

void ItemBehaviour::OnUiClick(const Engine::UiPointerEvent&) {
    if (InventoryScrollViewBehaviour* bar = invBehaviour.Get()) bar->Clicked(*this);
}

void ItemBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ItemBehaviour>("ItemBehaviour")
        .Field("itemFrame", &ItemBehaviour::itemFrame)
        .Field("selectedSprite", &ItemBehaviour::selectedSprite)
        .Field("emptySprite", &ItemBehaviour::emptySprite)
        .Field("pictureHolder", &ItemBehaviour::pictureHolder);
}

}  // namespace Game
