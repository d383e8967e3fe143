/*
 * Turns a press on the sliding board into an exchange of cells. The spacing measured at start
 * decides on each press whether the tile under the pointer is next to the empty block along a row
 * or column. The tile is given only a new target and glides there by its own component, while the
 * empty block is moved at once. The root reads targets, not positions, so a move is judged before
 * the glide ends.
 */
#include "Puzzles/SlidingTiles/SlideEmptyBlock.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/Common/PointerDrag.h"
#include "Puzzles/SlidingTiles/SlideEmptyBlockRoot.h"
#include "Puzzles/SlidingTiles/SlideTileSmoothing.h"
#include "Puzzles/SlidingTiles/TileShuffling.h"

#include <cmath>

namespace Game {

void SlideEmptyBlock::OnStart() {
    const auto* first = consecutiveTilesOnX.size() >= 2 ? consecutiveTilesOnX[0].Get() : nullptr;
    const auto* second = first ? consecutiveTilesOnX[1].Get() : nullptr;
    // The spacing is a distance: the two tiles may be listed in either order.
    if (first && second) xOffset = std::fabs(second->GetTransform().Position().x - first->GetTransform().Position().x);
    // The spacing stays 0 with a missing tile or two tiles at the same x, and OnUpdate then
    // ignores every press.
    if (xOffset <= 0)
        Engine::Log::Warning("Sliding tiles {0}: two neighbouring tiles are needed to measure the cells; no tile "
                             "will move.",
                             GetGameObject().Name());
    if (!emptyBlock.Get()) Engine::Log::Warning("Sliding tiles {0} has no empty block.", GetGameObject().Name());
}

void SlideEmptyBlock::OnUpdate() {
    if (!Engine::Input::PrimaryButtonDown() || xOffset <= 0) return;
    auto* empty = emptyBlock.Get();
    auto* hit = ColliderUnderPointer();
    if (!empty || !hit) return;
    auto* tile = hit->GetComponent<SlideTileSmoothing>();
    // Only this board's own tiles: another board's tile may lie under the same pointer.
    if (!tile || hit->GetTransform().Parent() != &GetTransform()) return;
    const auto* shuffling = GetComponent<TileShuffling>();
    if (!shuffling || !shuffling->IsClickable()) return;
    const Engine::Vector3 tilePosition = hit->GetTransform().Position();
    const Engine::Vector3 emptyPosition = empty->GetTransform().Position();
    const float distance = Engine::Vector2::Distance({tilePosition.x, tilePosition.y}, {emptyPosition.x, emptyPosition.y});
    // A diagonal neighbour fails here: with a spacing of 1 it is about 1.41 away, and 0.41 exceeds
    // the tolerance of 0.1.
    if (std::fabs(distance - xOffset) > epsilon) return;
    // The tile may still be gliding, so the empty block takes its target, the exact cell; the tile
    // then gets the empty block's position as copied before this move.
    empty->GetTransform().SetPosition(tile->targetPosition);
    tile->targetPosition = emptyPosition;
    const auto* parent = GetTransform().Parent();
    if (auto* root = parent ? parent->GetGameObject().GetComponent<SlideEmptyBlockRoot>() : nullptr)
        root->CheckGuessedCode();
}

void SlideEmptyBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SlideEmptyBlock>("SlideEmptyBlock")
        .Field("emptyBlock", &SlideEmptyBlock::emptyBlock)
        .Field("consecutiveTilesOnX", &SlideEmptyBlock::consecutiveTilesOnX);
}

}  // namespace Game
