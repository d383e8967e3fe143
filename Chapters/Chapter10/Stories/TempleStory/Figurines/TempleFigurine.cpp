/*
 * Lets the player drag one figurine and reports its release. Pressing raises its sorting order and
 * starts the drag, holding moves it within the root's bounds, and releasing raises Swapped. The
 * figurine does not decide where it ends up: the root's handler moves it.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurine.h"

#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurinePosition.h"
#include "Chapters/Chapter10/Stories/TempleStory/Figurines/TempleFigurineRoot.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleOwner.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Game {

void TempleFigurine::BufferedOnStart() {
    if (auto* owner = OwnerTwoLevelsUp<TempleFigurineRoot>(*this)) root = *owner;
    if (const auto* sprite = spriteRenderer.Get()) initialSortingOrder = sprite->SortingOrder();
    // The rest position the root sends it back to. The root's load moves the transform without
    // updating this value, so it has to run first for the two to agree.
    initialPosition = GetTransform().LocalPosition();
}

void TempleFigurine::SetSortingOrder(int order) const {
    if (auto* sprite = spriteRenderer.Get()) sprite->SetSortingOrder(order);
}

void TempleFigurine::OnPointerDown() {
    // Lifts the sprite above its neighbours while dragged: an order of 5 becomes 1005 until
    // release.
    SetSortingOrder(initialSortingOrder + sortingOrderStep);
    drag.Begin(GetTransform());
}

void TempleFigurine::OnPointerHeld() {
    const auto target = drag.Target();
    if (!target) return;
    const Engine::Vector3 p = *target;
    const auto* owner = root.Get();
    if (!owner) {
        GetTransform().SetLocalPosition(p);
        return;
    }
    // The bounds apply to local x and y, while z passes through unchanged. Without a root the drag
    // above is unbounded.
    GetTransform().SetLocalPosition({Engine::Mathf::Clamp(p.x, owner->Min().x, owner->Max().x),
                                     Engine::Mathf::Clamp(p.y, owner->Min().y, owner->Max().y), p.z});
}

void TempleFigurine::OnPointerUp() {
    // The order is restored before the event, so it is back to normal whatever the handler does
    // with the figurine.
    SetSortingOrder(initialSortingOrder);
    FigurineEventArgs args;
    args.figurine = this;
    Swapped.Raise(this, args);
}

void TempleFigurine::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleFigurine, BufferedMonoBehaviour>("TempleFigurine")
        .Field("weight", &TempleFigurine::weight)
        .Field("spriteRenderer", &TempleFigurine::spriteRenderer)
        .Field("figurinePosition", &TempleFigurine::figurinePosition);
}

}  // namespace Game
