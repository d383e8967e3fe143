/*
 * Judges the sliding board from its tiles' targets whenever the input reports a move, and raises
 * the verdict as a code of one letter.
 */
#include "Puzzles/SlidingTiles/SlideEmptyBlockRoot.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/SlidingTiles/SlideEmptyBlock.h"
#include "Puzzles/SlidingTiles/SlideTileSmoothing.h"

namespace Game {

void SlideEmptyBlockRoot::OnStart() {
    if (!tiles.Get()) Engine::Log::Warning("Sliding tiles root {0} has no board to judge.", GetGameObject().Name());
}

void SlideEmptyBlockRoot::CheckGuessedCode() {
    // The code starts as solved, and one tile away from home is enough to turn it; later tiles at
    // home cannot turn it back.
    guessedCode = "T";
    if (const auto* board = tiles.Get()) {
        const auto& transform = board->GetTransform();
        for (size_t i = 0; i < transform.ChildCount(); ++i) {
            // Children without the tile component do not count in the verdict.
            const auto* tile = transform.GetChild(i).GetGameObject().GetComponent<SlideTileSmoothing>();
            if (tile && !tile->IsHome()) guessedCode = "F";
        }
    }
    RaiseCompleted();
}

void SlideEmptyBlockRoot::PlayCorrectAnimation() { Engine::Log::Info(CorrectMessage); }

void SlideEmptyBlockRoot::PlayWrongAnimation() { Engine::Log::Info(WrongMessage); }

void SlideEmptyBlockRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SlideEmptyBlockRoot, OwnCodePuzzleRoot>("SlideEmptyBlockRoot")
        .Field("tiles", &SlideEmptyBlockRoot::tiles);
}

}  // namespace Game
