/*
 * Plays an animation under a transaction and records the result only when it ends. BufferedOnStart
 * checks the stored value, opens the transaction and sets the trigger; the clip's end event then
 * calls AnimationFinished, which reaches the checkpoint, stores the value and closes the
 * transaction. OnDestroy closes a transaction that is still held.
 */
#include "Framework/Interaction/RunAnimationOnceReachCheckpointBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void RunAnimationOnceReachCheckpointBehaviour::BufferedOnStart() {
    auto* environment = GameController::Instance().EnvironmentStorage();
    if (StoredValue::Is(environment, envName, envValue)) return;
    // Opened before the animator is looked up, because the branch without one runs
    // AnimationFinished, which closes it.
    animTransaction.Open();
    if (auto* animator = RequireAnimator(*this)) {
        animator->SetTrigger(triggerName);
    } else {
        // Nothing would ever end the animation: it counts as played at once.
        AnimationFinished();
    }
}

void RunAnimationOnceReachCheckpointBehaviour::AnimationFinished() {
    auto& controller = GameController::Instance();
    // Looked up only now, so a name the story lacks is logged at the end of the animation. The
    // value is still stored and the transaction still finished in that case.
    const auto* checkpoint = FindCheckpoint(controller.CheckpointService(), checkpointName, *this);
    if (checkpoint && controller.PlayerProgressService()) controller.PlayerProgressService()->ReachCheckpoint(checkpoint);
    if (auto* environment = controller.EnvironmentStorage()) environment->Set(envName, envValue);
    animTransaction.Finish();
}

void RunAnimationOnceReachCheckpointBehaviour::PlaySound() {
    if (auto* sound = soundManager.Get()) sound->PlaySound();
}

// Covers an object destroyed before its end event: the transaction does not outlive it, and
// envValue stays unstored.
void RunAnimationOnceReachCheckpointBehaviour::OnDestroy() { animTransaction.FinishIfOpen(); }

void RunAnimationOnceReachCheckpointBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RunAnimationOnceReachCheckpointBehaviour, BufferedMonoBehaviour>(
            "RunAnimationOnceReachCheckpointBehaviour")
        .Field("triggerName", &RunAnimationOnceReachCheckpointBehaviour::triggerName)
        .Field("checkpointName", &RunAnimationOnceReachCheckpointBehaviour::checkpointName)
        .Field("envName", &RunAnimationOnceReachCheckpointBehaviour::envName)
        .Field("envValue", &RunAnimationOnceReachCheckpointBehaviour::envValue)
        .Field("soundManager", &RunAnimationOnceReachCheckpointBehaviour::soundManager)
        .Method("AnimationFinished", &RunAnimationOnceReachCheckpointBehaviour::AnimationFinished)
        .Method("PlaySound", &RunAnimationOnceReachCheckpointBehaviour::PlaySound);
}

}  // namespace Game
