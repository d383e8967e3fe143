/*
 * Keeps domino pieces inside their rectangles, stores where they were dropped and announces a
 * solved board. A block plugs into its TargetPiece base through Constrain and OnReleased, while
 * the root follows the blocks' moves and tests the whole board after each. Stored positions are
 * keyed by object name, so blocks that share a name also share one entry.
 */
#include "Puzzles/FreeDrag/Domino.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Numbers.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

namespace Game {

void DominoBlock::OnStart() {
    TargetPiece::OnStart();
    environmentStorage = GameController::Instance().EnvironmentStorage();
    envKey = GetGameObject().Name();
    if (xMin > xMax || yMin > yMax)
        Engine::Log::Warning("Domino piece {0}: its rectangle is empty; it is dragged unbounded on that axis.",
                             envKey);
    // Comes last because it reads the storage pointer and the key set above.
    LoadSavedPosition();
}

void DominoBlock::LoadSavedPosition() {
    // The separator must match the one OnReleased writes. When no position can be read, the piece
    // stays where the scene put it.
    if (const auto position = ReadStoredPosition(environmentStorage, envKey, ':')) GetTransform().SetPosition(*position);
}

Engine::Vector3 DominoBlock::Constrain(const Engine::Vector3& position) {
    Engine::Vector3 clamped = position;
    // An axis is clamped only if its bounds are in order: with xMin 2 and xMax 1, x passes
    // unchanged. Equal bounds, such as the default 0 and 0, pin the axis to that value. The depth
    // is left alone.
    if (xMin <= xMax) clamped.x = Engine::Mathf::Clamp(clamped.x, xMin, xMax);
    if (yMin <= yMax) clamped.y = Engine::Mathf::Clamp(clamped.y, yMin, yMax);
    return clamped;
}

void DominoBlock::OnReleased() {
    if (!environmentStorage) return;
    const Engine::Vector3 position = GetTransform().Position();
    environmentStorage->Set(envKey, Engine::Numbers::FormatGeneral(position.x) + ":" +
                                        Engine::Numbers::FormatGeneral(position.y) + ":" +
                                        Engine::Numbers::FormatGeneral(position.z));
}

void DominoBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DominoBlock>("DominoBlock")
        .Field("targets", &DominoBlock::targets)
        .Field("xMin", &DominoBlock::xMin)
        .Field("xMax", &DominoBlock::xMax)
        .Field("yMin", &DominoBlock::yMin)
        .Field("yMax", &DominoBlock::yMax);
}

void DominoRoot::OnStart() {
    FollowMoves(blocks, subscriptions, [this] {
        if (AllPiecesPlaced(blocks, epsilon)) DominoCompleted.Raise(this, Engine::EventArgs{});
    });
}

// The callback given to FollowMoves captures this root, so the subscriptions must not outlive it.
void DominoRoot::OnDestroy() { subscriptions.Clear(); }

void DominoRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DominoRoot>("DominoRoot").Field("blocks", &DominoRoot::blocks).Field("epsilon", &DominoRoot::epsilon);
}

}  // namespace Game
