/*
 * Plays a start animation under a transaction and reaches a checkpoint when it ends.
 * BufferedOnStart finds the checkpoint, opens the transaction and sets the trigger; the clip's
 * events play the two sounds and call FinishAnimation. No marker is read or stored here, so each
 * call of BufferedOnStart plays again.
 */
#include "Framework/Interaction/StartTriggerAnimationBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void StartTriggerAnimationBehaviour::BufferedOnStart() {
    // Found before anything plays, since FinishAnimation reads this member and may run within this
    // same call when there is no animator.
    checkpoint = FindCheckpoint(GameController::Instance().CheckpointService(), checkpointName, *this);
    animationTransaction.Open();
    if (auto* animator = RequireAnimator(*this)) {
        animator->SetTrigger(startTrigger);
    } else {
        // Nothing would ever end the animation: it counts as played at once.
        FinishAnimation();
    }
}

void StartTriggerAnimationBehaviour::FinishAnimation() {
    auto* progress = GameController::Instance().PlayerProgressService();
    // A missing checkpoint or progress service skips only this step; the transaction is finished
    // either way.
    if (checkpoint && progress) progress->ReachCheckpoint(checkpoint);
    animationTransaction.Finish();
}

void StartTriggerAnimationBehaviour::PlaySinkSound() { PlaySound(sinkSound.Get()); }
void StartTriggerAnimationBehaviour::PlayDripSound() { PlaySound(dripSound.Get()); }

// Takes a plain pointer, so an empty handle arrives as nullptr and is silent.
void StartTriggerAnimationBehaviour::PlaySound(SoundManager* soundManager) {
    if (soundManager) soundManager->PlaySound();
}

// When the end event has already run, no transaction is held and this does nothing.
void StartTriggerAnimationBehaviour::OnDestroy() { animationTransaction.FinishIfOpen(); }

void StartTriggerAnimationBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<StartTriggerAnimationBehaviour, BufferedMonoBehaviour>("StartTriggerAnimationBehaviour")
        .Field("checkpointName", &StartTriggerAnimationBehaviour::checkpointName)
        .Field("startTrigger", &StartTriggerAnimationBehaviour::startTrigger)
        .Field("sinkSound", &StartTriggerAnimationBehaviour::sinkSound)
        .Field("dripSound", &StartTriggerAnimationBehaviour::dripSound)
        .Method("FinishAnimation", &StartTriggerAnimationBehaviour::FinishAnimation)
        .Method("PlaySinkSound", &StartTriggerAnimationBehaviour::PlaySinkSound)
        .Method("PlayDripSound", &StartTriggerAnimationBehaviour::PlayDripSound);
}

}  // namespace Game
