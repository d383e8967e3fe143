/*
 * Runs a prop that answers one press: it opens a transaction and triggers an animation, and
 * AnimationFinished then reaches the checkpoint and closes the transaction. That method and the
 * three sound methods are registered by name so that animation events can call them.
 */
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/DuckSolvableBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {
namespace {

// An empty handle is logged with the object's name and the field to fill in, and the caller
// carries on.
void PlayRequired(const Engine::Handle<SoundManager>& sound, const char* field, const Engine::Component& owner) {
    if (auto* manager = sound.Get()) {
        manager->PlaySound();
    } else {
        Engine::Log::Warning("The duck '{0}' has no {1} to play.", owner.GetGameObject().Name(), field);
    }
}

}  // namespace

void DuckSolvableBehaviour::OnStart() {
    // If no animator is found the handle stays empty, and a press then takes the path without a
    // clip.
    if (auto* found = RequireAnimator(*this)) animator = *found;
    auto& game = GameController::Instance();
    playerProgressService = game.PlayerProgressService();
    checkpointService = game.CheckpointService();
}

void DuckSolvableBehaviour::OnPointerDown() {
    // The started flag covers the time between the press and the checkpoint; HasReached covers a
    // checkpoint that was already reached before this component started.
    if (started || !playerProgressService || playerProgressService->HasReached(checkpointName)) return;
    started = true;
    // Opened ahead of the branch, so both paths close it through AnimationFinished.
    animTransaction.Open();
    if (auto* found = animator.Get()) {
        found->SetTrigger(triggerName);
    } else {
        AnimationFinished();
    }
}

void DuckSolvableBehaviour::AnimationFinished() {
    // Looked up only now, when it is needed. A failed lookup skips the progress step, but the
    // transaction is still finished.
    const auto* checkpoint = FindCheckpoint(checkpointService, checkpointName, *this);
    if (playerProgressService && checkpoint) playerProgressService->ReachCheckpoint(checkpoint);
    animTransaction.FinishIfOpen();
}

void DuckSolvableBehaviour::PlayDramaticSound() { PlayRequired(dramaticSound, "dramaticSound", *this); }
void DuckSolvableBehaviour::PlayDropSound() { PlayRequired(dropSound, "dropSound", *this); }
void DuckSolvableBehaviour::PlayHumSound() { PlayRequired(humSound, "humSound", *this); }

// Closes a transaction left open when the duck is destroyed before its animation ends.
void DuckSolvableBehaviour::OnDestroy() { animTransaction.FinishIfOpen(); }

void DuckSolvableBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DuckSolvableBehaviour>("DuckSolvableBehaviour")
        .Field("triggerName", &DuckSolvableBehaviour::triggerName)
        .Field("checkpointName", &DuckSolvableBehaviour::checkpointName)
        .Field("dramaticSound", &DuckSolvableBehaviour::dramaticSound)
        .Field("dropSound", &DuckSolvableBehaviour::dropSound)
        .Field("humSound", &DuckSolvableBehaviour::humSound)
        .Method("AnimationFinished", &DuckSolvableBehaviour::AnimationFinished)
        .Method("PlayDramaticSound", &DuckSolvableBehaviour::PlayDramaticSound)
        .Method("PlayDropSound", &DuckSolvableBehaviour::PlayDropSound)
        .Method("PlayHumSound", &DuckSolvableBehaviour::PlayHumSound);
}

}  // namespace Game
