/*
 * Pulls a dragged piece onto nearby places and logs once a release leaves the board filled.
 * TargetPiece passes the drag position through Constrain before setting it, so the release that
 * raises Moved, and with it the root's check, already sees the snapped position.
 */
#include "Puzzles/FreeDrag/Sudoku.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"

namespace Game {

Engine::Vector3 SudokuBlock::Constrain(const Engine::Vector3& position) {
    Engine::Vector3 placed = position;
    const auto* places = staticPlaces.Get();
    if (!places) return placed;
    const auto& parent = places->GetTransform();
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        const Engine::Vector3 place = parent.GetChild(i).Position();
        // Only x and y are compared, but the place's z is taken too. With places at x 0 and 0.2
        // and epsilon 0.25, a piece at 0.1 goes to 0, then on to 0.2.
        if (Engine::Vector2::Distance({placed.x, placed.y}, {place.x, place.y}) < epsilon) placed = place;
    }
    return placed;
}

void SudokuBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SudokuBlock>("SudokuBlock")
        .Field("targets", &SudokuBlock::targets)
        .Field("staticPlaces", &SudokuBlock::staticPlaces)
        .Field("epsilon", &SudokuBlock::epsilon);
}

void SudokuRoot::OnStart() {
    FollowMoves(blocks, subscriptions, [this] {
        if (AllPiecesPlaced(blocks, epsilon)) Engine::Log::Info(AllPlacedMessage);
    });
}

void SudokuRoot::OnDestroy() { subscriptions.Clear(); }

void SudokuRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SudokuRoot>("SudokuRoot").Field("blocks", &SudokuRoot::blocks).Field("epsilon", &SudokuRoot::epsilon);
}

}  // namespace Game
