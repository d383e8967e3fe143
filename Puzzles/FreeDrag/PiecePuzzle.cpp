/*
 * Scatters a jigsaw piece over a tray at the start, then lets it be dragged until it comes close
 * to its goal. A held piece that gets within epsilon is put exactly on the goal, and
 * isInCorrectPosition then makes later presses and holds return at once.
 */
#include "Puzzles/FreeDrag/PiecePuzzle.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Random.h"
#include "Engine/Render/SortingGroup.h"
#include "Puzzles/Common/PointerDrag.h"

namespace Game {

void PiecePuzzle::OnStart() {
    if (const auto* group = GetComponent<Engine::SortingGroup>()) sortingOrder = group->SortingOrder();
    // The scene position is the goal, so it must be read before the shuffle moves the piece.
    correctPosition = GetTransform().Position();
    ShufflePiece();
}

void PiecePuzzle::ShufflePiece() {
    auto* tray = shuffledPuzzle.Get();
    const auto* area = tray ? tray->GetComponent<Engine::BoxCollider2D>() : nullptr;
    if (!area) {
        Engine::Log::Warning("Jigsaw piece {0} has no tray with a box collider to be scattered over.",
                             GetGameObject().Name());
        return;
    }
    // Extents are half the box's size: a tray 6 wide and 4 high gives x from -3 to 3 and y from -2
    // to 2. These are offsets from the tray, hence the parent is set before the local position.
    const Engine::Vector3 half = area->GetBounds().extents;
    auto& transform = GetTransform();
    transform.SetParent(&tray->GetTransform());
    transform.SetLocalPosition({Engine::Random::Range(-half.x, half.x), Engine::Random::Range(-half.y, half.y), 0});
}

void PiecePuzzle::OnPointerDown() {
    if (isInCorrectPosition) return;
    const auto* front = ColliderUnderPointer();
    if (!front || !front->GetGameObject().CompareTag(PieceTag)) return;
    SetSortingOrder(sortingOrder + 1);
    if (const auto point = PointerWorldPoint()) GetTransform().SetPosition({point->x, point->y, 0});
}

void PiecePuzzle::OnPointerHeld() {
    if (isInCorrectPosition) return;
    const auto point = PointerWorldPoint();
    if (!point) return;
    auto& transform = GetTransform();
    transform.SetPosition({point->x, point->y, 0});
    // The distance covers all three axes and the piece is at depth 0 here, so the depth of
    // correctPosition counts too.
    if (Engine::Vector3::Distance(transform.Position(), correctPosition) >= epsilon) return;
    transform.SetPosition(correctPosition);
    GetGameObject().SetLayer(Engine::Layers::IgnoreRaycast);
    isInCorrectPosition = true;
}

// There is no test of isInCorrectPosition, because a piece locks in the middle of a drag while
// still drawn one step higher, and this release brings it back down.
void PiecePuzzle::OnPointerUp() { SetSortingOrder(sortingOrder); }

void PiecePuzzle::SetSortingOrder(int order) {
    if (auto* group = GetComponent<Engine::SortingGroup>()) group->SetSortingOrder(order);
}

void PiecePuzzle::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PiecePuzzle>("PiecePuzzle").Field("shuffledPuzzle", &PiecePuzzle::shuffledPuzzle);
}

}  // namespace Game
