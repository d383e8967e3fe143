/*
 * Runs a sliding puzzle in which a tap swaps a tile with the empty slot, and a checkpoint is
 * reached when the tiles stand on their places. The slot jumps to the tapped tile's place at once,
 * while the tile eases into the freed place over the following updates and raises Slid on arrival.
 * The board listens to Slid and compares positions at that moment. A separate component animates
 * the solved board and stores a marker for it.
 */
#include "Chapters/Chapter9/Stories/DesertStory/SlidingTiles/DesertTileSliding.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Framework/Audio/SoundManager.h"

#include <algorithm>

namespace Game {

namespace {
// Depth is left out, so a tile and a slot at different z can still count as being in one place.
float Distance2D(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Vector2(a.x - b.x, a.y - b.y).Magnitude();
}
// A missing object yields 0, the same result as two objects in one place.
float Distance2D(const Engine::Handle<Engine::GameObject>& a, const Engine::Handle<Engine::GameObject>& b) {
    if (!a || !b) return 0;
    return Distance2D(a->GetTransform().Position(), b->GetTransform().Position());
}
// The root two levels up (tiles and the empty slot sit under a holder of the board).
DesertTileSlidingRoot* RootOf(const Engine::Component& part) {
    // The depth is fixed: a part placed directly under the board, or one level deeper, gets no
    // root.
    const auto* parent = part.GetTransform().Parent();
    const auto* grandparent = parent ? parent->Parent() : nullptr;
    return grandparent ? grandparent->GetGameObject().GetComponent<DesertTileSlidingRoot>() : nullptr;
}
}  // namespace

void DesertTileSliding::BufferedOnStart() {
    if (auto* found = RootOf(*this)) {
        root = *found;
        if (auto* empty = found->EmptyTile()) emptyTile = *empty;
        smoothParam = found->SmoothParam();
    }
    // Starting with the tile's own place as target gives a refused tap nowhere to go.
    targetPosition = GetTransform().Position();
}

void DesertTileSliding::OnPointerDown() {
    // During a slide the tile stands between two places, and a swap would hand that halfway point
    // to the slot.
    if (!HasStarted() || isMoving) return;
    // Set before the neighbour check, so a refused tap also goes through OnUpdate: the distance to
    // the target is 0 there, and Slid is raised without movement.
    isMoving = true;
    auto* empty = emptyTile.Get();
    if (!empty || !empty->IsNeighbour(*this)) return;
    if (auto* board = root.Get()) board->PlayMoveSound();
    // Saved first, because the next line overwrites the slot's position. The tile itself has not
    // moved when the neighbours are rebuilt, so it lies at distance 0 from the slot and stays a
    // neighbour that can be tapped back.
    const Engine::Vector3 freed = empty->GetTransform().Position();
    empty->GetTransform().SetPosition(GetTransform().Position());
    targetPosition = freed;
    empty->UpgradeNeighbours();
}

void DesertTileSliding::OnUpdate() {
    if (!isMoving) return;
    auto& transform = GetTransform();
    if (Distance2D(transform.Position(), targetPosition) <= epsilon) {
        // Closing the last gap exactly keeps small errors from adding up over many swaps. Position
        // and flag are settled before Slid, so listeners see the tile at rest.
        transform.SetPosition(targetPosition);
        isMoving = false;
        Slid.Raise(this, {});
        return;
    }
    // Each update covers a share of the remaining gap: with smoothParam 10 and a frame of 0.02 s,
    // t is 0.2 and a gap of 1 shrinks to 0.8, then 0.64. The upper clamp stops a long frame from
    // overshooting.
    const float t = Engine::Mathf::Clamp(Engine::World::Current().DeltaTime() * smoothParam, 0.0f, 1.0f);
    transform.SetPosition(transform.Position() + (targetPosition - transform.Position()) * t);
}

void DesertTileSliding::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertTileSliding, BufferedMonoBehaviour>("DesertTileSliding")
        .Field("correctPosition", &DesertTileSliding::correctPosition);
}

void DesertEmptyTileSliding::BufferedOnStart() {
    if (auto* found = RootOf(*this)) root = *found;
    // Both spacings are measured once at the start and kept for every later rebuild; with fewer
    // than two references a spacing stays 0.
    if (consecutiveTiles.size() >= 2) consecutiveDistance = Distance2D(consecutiveTiles[0], consecutiveTiles[1]);
    if (diagonalTiles.size() >= 2) diagonalDistance = Distance2D(diagonalTiles[0], diagonalTiles[1]);
    UpgradeNeighbours();
}

void DesertEmptyTileSliding::UpgradeNeighbours() {
    neighbourTiles.clear();
    const auto* board = root.Get();
    if (!board) return;
    // With spacings of 2 and 2.8 the reach is 2.4, which takes in the tiles beside, above and
    // below the slot but not the diagonal ones.
    const float reach = consecutiveDistance + (diagonalDistance - consecutiveDistance) * 0.5f;
    for (const auto& handle : board->Tiles()) {
        auto* tile = handle.Get();
        if (tile && Distance2D(tile->GetTransform().Position(), GetTransform().Position()) <= reach)
            neighbourTiles.emplace_back(tile);
    }
}

bool DesertEmptyTileSliding::IsNeighbour(const DesertTileSliding& tile) const {
    return std::any_of(neighbourTiles.begin(), neighbourTiles.end(),
                       [&](const auto& handle) { return handle.Get() == &tile; });
}

void DesertEmptyTileSliding::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertEmptyTileSliding, BufferedMonoBehaviour>("DesertEmptyTileSliding")
        .Field("consecutiveTiles", &DesertEmptyTileSliding::consecutiveTiles)
        .Field("diagonalTiles", &DesertEmptyTileSliding::diagonalTiles);
}

void DesertTileSlidingRoot::BufferedOnStart() {
    services = DesertServices::Take();
    for (const auto& handle : tiles) {
        if (auto* tile = handle.Get())
            subscriptions.Add(tile->Slid.Subscribe([this](void*, const Engine::EventArgs&) {
                // Runs after refused taps too, since they also raise Slid.
                if (AllPlaced()) services.Reach(checkpointName, *this);
            }));
    }
}

// Tiles that are gone or have no correctPosition count as placed, so they cannot block the
// solution; an empty list is placed as well. The tolerance is the board's own 0.2, wider than the
// tile's snap distance.
bool DesertTileSlidingRoot::AllPlaced() const {
    return std::all_of(tiles.begin(), tiles.end(), [](const auto& handle) {
        const auto* tile = handle.Get();
        if (!tile || !tile->correctPosition) return true;
        return Distance2D(tile->correctPosition->GetTransform().Position(), tile->GetTransform().Position()) <= epsilon;
    });
}

void DesertTileSlidingRoot::PlayMoveSound() {
    if (auto* sound = moveSound.Get()) sound->PlaySound();
}

void DesertTileSlidingRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertTileSlidingRoot, BufferedMonoBehaviour>("DesertTileSlidingRoot")
        .Field("tiles", &DesertTileSlidingRoot::tiles)
        .Field("emptyTile", &DesertTileSlidingRoot::emptyTile)
        .Field("smoothParam", &DesertTileSlidingRoot::smoothParam)
        .Field("checkpointName", &DesertTileSlidingRoot::checkpointName)
        .Field("moveSound", &DesertTileSlidingRoot::moveSound);
}

void DesertTileSlidingSolved::BufferedOnStart() {
    // When Begin returns true the board goes straight to its idle state without a transaction.
    // Otherwise the transaction opened here lasts until FinishAnimation or the component's
    // destruction ends it.
    if (oneShot.Begin(*this, ENV_KEY)) {
        oneShot.SetTrigger("Idle");
    } else {
        oneShot.SetTrigger("Slide");
        oneShot.OpenTransaction();
    }
}
void DesertTileSlidingSolved::SetStateToEnvironemnt() { oneShot.StoreMarker(OneShotAnimation::DoneMarker); }
void DesertTileSlidingSolved::FinishAnimation() { oneShot.FinishTransaction(); }
void DesertTileSlidingSolved::PlaySound() { OneShotAnimation::Play(fadeSound); }

void DesertTileSlidingSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertTileSlidingSolved, BufferedMonoBehaviour>("DesertTileSlidingSolved")
        .Field("fadeSound", &DesertTileSlidingSolved::fadeSound)
        .Method("SetStateToEnvironemnt", &DesertTileSlidingSolved::SetStateToEnvironemnt)
        .Method("FinishAnimation", &DesertTileSlidingSolved::FinishAnimation)
        .Method("PlaySound", &DesertTileSlidingSolved::PlaySound);
}

void RegisterSlidingTileTypes(Engine::TypeRegistry& registry) {
    DesertTileSliding::RegisterType(registry);
    DesertEmptyTileSliding::RegisterType(registry);
    DesertTileSlidingRoot::RegisterType(registry);
    DesertTileSlidingSolved::RegisterType(registry);
}

}  // namespace Game
