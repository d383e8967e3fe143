/*
 * Turns the solved chess puzzle into a reached checkpoint by way of a dissolve animation. OnStart
 * looks up the checkpoint and subscribes to Completed; that event starts the dissolve and opens a
 * transaction, which FinishAnimation closes after reaching the checkpoint. The isAnimating flag
 * covers the time between the two, so that OnDestroy can make up for an animation cut short.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardCheckpoint.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardPieces.h"
#include "Framework/Audio/SoundManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

void CatacombsChessBoardCheckpoint::OnStart() {
    services = CatacombsPropServices::Take();
    checkpoint = services.Find(checkpointName, *this);
    if (auto* board = pieces.Get()) {
        completed = board->Completed.Subscribe([this](void* sender, const Engine::EventArgs& e) { OnCompleted(sender, e); });
    } else {
        WarnInert(*this, "pieces");
    }
}

void CatacombsChessBoardCheckpoint::OnCompleted(void*, const Engine::EventArgs&) {
    // Set before the animator is looked up, so the checkpoint is still reached on destruction if
    // no animation can play.
    isAnimating = true;
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("Dissolve");
    // A repeated Completed must not open the transaction a second time.
    if (!animTransaction.IsOpen()) animTransaction.Open();
}

void CatacombsChessBoardCheckpoint::FinishAnimation() {
    services.Reach(checkpoint);
    // Cleared once the checkpoint is reached, so OnDestroy does not reach it again.
    isAnimating = false;
    animTransaction.Finish();
}

void CatacombsChessBoardCheckpoint::PlaySound() { PlayIfSet(soundManager.Get()); }

void CatacombsChessBoardCheckpoint::OnDestroy() {
    // Left before the dissolve's end: the five captures are stored, so the puzzle counts as solved.
    if (isAnimating) services.Reach(checkpoint);
    // The handler captures this object and must not be called after it is gone.
    completed.Reset();
    animTransaction.FinishIfOpen();
}

void CatacombsChessBoardCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsChessBoardCheckpoint>("CatacombsChessBoardCheckpoint")
        .Field("checkpointName", &CatacombsChessBoardCheckpoint::checkpointName)
        .Field("pieces", &CatacombsChessBoardCheckpoint::pieces)
        .Field("soundManager", &CatacombsChessBoardCheckpoint::soundManager)
        .Method("FinishAnimation", &CatacombsChessBoardCheckpoint::FinishAnimation)
        .Method("PlaySound", &CatacombsChessBoardCheckpoint::PlaySound);
}

}  // namespace Game
