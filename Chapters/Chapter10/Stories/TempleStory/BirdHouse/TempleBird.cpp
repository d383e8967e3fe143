/*
 * Plays a bird's landing and reaches a checkpoint when it ends, and gives the landed bird a sound
 * on a tap. The landing opens an animation transaction, sets the trigger and leaves the rest to
 * the clip, which calls FinishAnimation by its registered name.
 */
#include "Chapters/Chapter10/Stories/TempleStory/BirdHouse/TempleBird.h"

#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"

namespace Game {

void TempleBirdLand::OnStart() {
    checkpoint = FindCheckpoint(GameController::Instance().CheckpointService(), checkpointName, *this);
}

void TempleBirdLand::BufferedOnStart() {
    // Opened before the animator is looked up, because the path without one calls FinishAnimation
    // straight away, and that finishes the transaction.
    animTransaction.Open();
    if (auto* animator = RequireAnimator(*this)) {
        animator->SetTrigger(LandTrigger);
    } else {
        // No clip would end the landing: the bird counts as landed at once.
        FinishAnimation();
    }
}

void TempleBirdLand::FinishAnimation() {
    // The checkpoint is reached while the transaction is still open; the transaction ends only
    // afterwards.
    ReachStoryCheckpoint(checkpoint);
    animTransaction.Finish();
}

void TempleBirdLand::PlaySound() { PlayIfSet(landSound.Get()); }

// Covers a bird destroyed in mid-landing, whose clip can no longer call FinishAnimation.
void TempleBirdLand::OnDestroy() { animTransaction.FinishIfOpen(); }

void TempleBirdLand::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleBirdLand, BufferedMonoBehaviour>("TempleBirdLand")
        .Field("checkpointName", &TempleBirdLand::checkpointName)
        .Field("landSound", &TempleBirdLand::landSound)
        .Method("FinishAnimation", &TempleBirdLand::FinishAnimation)
        .Method("PlaySound", &TempleBirdLand::PlaySound);
}

void TempleBirdSolved::OnPointerUp() { PlayIfSet(sound.Get()); }

void TempleBirdSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleBirdSolved>("TempleBirdSolved").Field("sound", &TempleBirdSolved::sound);
}

}  // namespace Game
