/*
 * Finds the completion event of the watched puzzle, whichever supported kind it is, and changes a
 * label's text when that event fires. OnStart makes the subscription and OnDestroy resets it,
 * because the lambda captures this.
 */
#include "Puzzles/Common/PuzzleDemoSolved.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/Text.h"
#include "Puzzles/CodePuzzle/PuzzleHandler.h"
#include "Puzzles/FreeDrag/Domino.h"
#include "Puzzles/PositionSnapping/PositionObjectSnapping.h"
#include "Puzzles/SlideBlocks/Abacus.h"
#include "Puzzles/SlideBlocks/DraggableBlock.h"

namespace Game {

namespace {

// Tries each supported type in turn, so a further kind of puzzle needs its own line here. The
// result points into the component itself and is valid only as long as that lives; null means that
// no type matched.
Engine::Event<Engine::EventArgs>* CompletionEventOf(Engine::Component& puzzle) {
    if (auto* judge = dynamic_cast<PuzzleHandler*>(&puzzle)) return &judge->PuzzleSuccessful;
    if (auto* domino = dynamic_cast<DominoRoot*>(&puzzle)) return &domino->DominoCompleted;
    if (auto* slots = dynamic_cast<PositionObjectSnappingRoot*>(&puzzle)) return &slots->Completed;
    if (auto* blocks = dynamic_cast<DraggableBlockRoot*>(&puzzle)) return &blocks->Completed;
    if (auto* abacus = dynamic_cast<AbacusRoot*>(&puzzle)) return &abacus->AbacusCompleted;
    return nullptr;
}

}  // namespace

void PuzzleDemoSolved::OnStart() {
    auto* watched = puzzle.Get();
    // An unset puzzle and one of an unlisted type end alike, with a warning and no subscription.
    auto* event = watched ? CompletionEventOf(*watched) : nullptr;
    if (!event) {
        Engine::Log::Warning("Puzzle demo {0}: its puzzle raises no completion event to show.", GetGameObject().Name());
        return;
    }
    subscription = event->Subscribe([this](void*, const Engine::EventArgs&) {
        // The label is resolved when the event fires, so one that is gone by then is skipped.
        if (auto* text = label.Get()) text->SetText(solvedText);
    });
}

void PuzzleDemoSolved::OnDestroy() { subscription.Reset(); }

void PuzzleDemoSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PuzzleDemoSolved>("PuzzleDemoSolved")
        .Field("puzzle", &PuzzleDemoSolved::puzzle)
        .Field("label", &PuzzleDemoSolved::label)
        .Field("solvedText", &PuzzleDemoSolved::solvedText);
}

}  // namespace Game
