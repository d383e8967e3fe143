/*
 * Runs the drag of a piece from press to release and answers whether it rests on a target. While
 * held, the drag's target passes through Constrain; without one the piece stays put.
 */
#include "Puzzles/FreeDrag/TargetPiece.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Renderer.h"
#include "Engine/Core/Transform.h"

namespace Game {

bool TargetPiece::IsPlaced(float epsilon) const {
    const Engine::Vector3 position = GetTransform().Position();
    for (const auto& handle : targets) {
        const auto* target = handle.Get();
        // Handles that resolve to nothing are skipped, so a piece holding only such handles is
        // never placed.
        if (!target) continue;
        const Engine::Vector3 point = target->GetTransform().Position();
        if (Engine::Vector2::Distance({position.x, position.y}, {point.x, point.y}) < epsilon) return true;
    }
    return false;
}

void TargetPiece::OnStart() {
    if (const auto* renderer = GetComponent<Engine::Renderer>()) initialSortingOrder = renderer->SortingOrder();
}

void TargetPiece::OnPointerDown() {
    SetSortingOrder(initialSortingOrder + DragSortingRaise);
    drag.Begin(GetTransform());
}

void TargetPiece::OnPointerHeld() {
    if (const auto target = drag.Target()) GetTransform().SetPosition(Constrain(*target));
}

void TargetPiece::OnPointerUp() {
    SetSortingOrder(initialSortingOrder);
    // A subclass may still move the piece here, so listeners of Moved judge its final position.
    OnReleased();
    Moved.Raise(this, Engine::EventArgs{});
}

void TargetPiece::SetSortingOrder(int order) {
    if (auto* renderer = GetComponent<Engine::Renderer>()) renderer->SetSortingOrder(order);
}

}  // namespace Game
