/*
 * Plays a melting clip as soon as the object has started and reaches a checkpoint when the clip
 * ends. BufferedOnStart finds the checkpoint, opens the transaction and fires the trigger; from
 * there the clip's events drive the sounds, the sparks and FinishAnimation.
 */
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/TempleRingIsMeltingSolvable.h"

#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"

namespace Game {

void TempleRingIsMeltingSolvable::BufferedOnStart() {
    // Looked up once and kept as a borrowed pointer, so FinishAnimation needs no second lookup.
    checkpoint = FindCheckpoint(GameController::Instance().CheckpointService(), checkpointName, *this);
    auto* animator = RequireAnimator(*this);
    // Opened before the animator is tested, so both paths end the same way: without an animator
    // FinishAnimation runs at once and the story still moves on.
    animationTransaction.Open();
    if (animator) {
        animator->SetTrigger(startTrigger);
    } else {
        FinishAnimation();
    }
}

void TempleRingIsMeltingSolvable::FinishAnimation() {
    // The checkpoint is reached while the transaction is still open, so whatever that call does
    // directly happens before the hold ends.
    ReachStoryCheckpoint(checkpoint);
    animationTransaction.FinishIfOpen();
}

void TempleRingIsMeltingSolvable::PlaySinkSound() { PlayIfSet(sinkSound.Get()); }
void TempleRingIsMeltingSolvable::PlayDripSound() { PlayIfSet(dripSound.Get()); }

void TempleRingIsMeltingSolvable::PlaySparks1() {
    if (auto* sparks = sparks1.Get()) sparks->Emit(sparksPerBurst);
}

void TempleRingIsMeltingSolvable::PlaySparks2() {
    if (auto* sparks = sparks2.Get()) sparks->Emit(sparksPerBurst);
}

// Going away mid-clip closes the transaction but does not reach the checkpoint; FinishAnimation
// does that.
void TempleRingIsMeltingSolvable::OnDestroy() { animationTransaction.FinishIfOpen(); }

void TempleRingIsMeltingSolvable::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleRingIsMeltingSolvable, BufferedMonoBehaviour>("TempleRingIsMeltingSolvable")
        .Field("startTrigger", &TempleRingIsMeltingSolvable::startTrigger)
        .Field("checkpointName", &TempleRingIsMeltingSolvable::checkpointName)
        .Field("sinkSound", &TempleRingIsMeltingSolvable::sinkSound)
        .Field("dripSound", &TempleRingIsMeltingSolvable::dripSound)
        .Field("sparks1", &TempleRingIsMeltingSolvable::sparks1)
        .Field("sparks2", &TempleRingIsMeltingSolvable::sparks2)
        .Method("FinishAnimation", &TempleRingIsMeltingSolvable::FinishAnimation)
        .Method("PlaySinkSound", &TempleRingIsMeltingSolvable::PlaySinkSound)
        .Method("PlayDripSound", &TempleRingIsMeltingSolvable::PlayDripSound)
        .Method("PlaySparks1", &TempleRingIsMeltingSolvable::PlaySparks1)
        .Method("PlaySparks2", &TempleRingIsMeltingSolvable::PlaySparks2);
}

}  // namespace Game
