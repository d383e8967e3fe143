/*
 * Moves a dragged piece with the pointer and, on each held call, tests it against the children of
 * staticObject. Accepts and Report, supplied by the derived piece, decide which place counts and
 * what an arrival does. canCheckForSnapping and childStaticPlace carry the arrival from one held
 * call to the next.
 */
#include "Puzzles/DragGames/DragableGamePiece.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SortingGroup.h"
#include "Puzzles/Common/PointerDrag.h"

namespace Game {

namespace {

float Distance2D(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

}  // namespace

void DragableGamePiece::OnStart() {
    if (auto* group = GetComponent<Engine::SortingGroup>()) {
        sortingGroup = *group;
        initialSortingOrder = group->SortingOrder();
    }
}

void DragableGamePiece::OnPointerDown() {
    SetSortingOrder(initialSortingOrder + 1);
    if (const auto point = PointerWorldPoint()) GetTransform().SetPosition({point->x, point->y, 0});
}

void DragableGamePiece::OnPointerHeld() {
    if (const auto point = PointerWorldPoint()) GetTransform().SetPosition({point->x, point->y, 0});
    CheckForSnapping();
}

void DragableGamePiece::OnPointerUp() { SetSortingOrder(initialSortingOrder); }

void DragableGamePiece::CheckForSnapping() {
    auto& transform = GetTransform();
    // OnPointerHeld has just put the piece back at the pointer, so this measures how far the
    // pointer has gone, not the snapped position. At 0.2 from its place the piece stays held; at
    // 0.35 it is freed and may report again in this same call.
    if (!canCheckForSnapping) {
        const auto* place = childStaticPlace.Get();
        if (!place || Distance2D(transform.Position(), place->GetTransform().Position()) >= epsilon) {
            canCheckForSnapping = true;
            childStaticPlace = nullptr;
        }
    }
    const auto* places = staticObject.Get();
    if (!places) return;
    const auto& parent = places->GetTransform();
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        auto& place = parent.GetChild(i).GetGameObject();
        if (Distance2D(transform.Position(), place.GetTransform().Position()) >= epsilon) continue;
        transform.SetPosition(place.GetTransform().Position());
        if (!Accepts(place)) continue;
        if (canCheckForSnapping) {
            // Both fields change before Report, because the position game's root reads
            // childStaticPlace back while it handles the report. In the other order this piece
            // would still seem to lie on no place.
            canCheckForSnapping = false;
            childStaticPlace = place;
            Report(place);
        }
        return;
    }
}

void DragableGamePiece::SetSortingOrder(int order) {
    if (auto* group = sortingGroup.Get()) group->SetSortingOrder(order);
}

}  // namespace Game
