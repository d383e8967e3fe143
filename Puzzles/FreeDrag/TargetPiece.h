#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/Common/PointerDrag.h"

#include <vector>

namespace Engine {
class GameObject;
class Renderer;
class TypeRegistry;
}

namespace Game {

// A piece dragged freely with an offset towards one of its own target points (the domino and
// sudoku pieces): its renderer is drawn 10 orders higher while dragged and Moved is raised on
// release.
class TargetPiece : public Engine::Component {
public:
    static constexpr int DragSortingRaise = 10;

    // Set per scene object: the points where this piece counts as placed.
    std::vector<Engine::Handle<Engine::GameObject>> targets;

    // Raised on every release (sender: the piece).
    Engine::Event<Engine::EventArgs> Moved;

    // Within `epsilon` (strictly, in x and y) of one of its targets; never without targets.
    bool IsPlaced(float epsilon) const;

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

protected:
    // Adjusts the dragged position (clamping, snapping) before it is set.
    virtual Engine::Vector3 Constrain(const Engine::Vector3& position) { return position; }
    // After the sorting order is restored, before Moved.
    virtual void OnReleased() {}

private:
    void SetSortingOrder(int order);

    OffsetDrag drag;
    int initialSortingOrder = 0;
};

// Whether every piece of a board is placed: tested in order, stopping at the first piece missing
// or not placed.
template <typename Piece>
bool AllPiecesPlaced(const std::vector<Engine::Handle<Piece>>& pieces, float epsilon) {
    for (const auto& handle : pieces) {
        const Piece* piece = handle.Get();
        if (!piece || !piece->IsPlaced(epsilon)) return false;
    }
    return true;
}

// Calls `onMoved` after every release of any of the pieces, for as long as `bag` keeps the
// subscriptions.
template <typename Piece, typename Callback>
void FollowMoves(const std::vector<Engine::Handle<Piece>>& pieces, Engine::SubscriptionBag& bag, Callback onMoved) {
    for (const auto& handle : pieces) {
        if (Piece* piece = handle.Get()) bag.Add(piece->Moved.Subscribe([onMoved](void*, const Engine::EventArgs&) { onMoved(); }));
    }
}

}  // namespace Game
