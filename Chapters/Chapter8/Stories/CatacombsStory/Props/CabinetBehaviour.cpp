/*
 * Opens a cabinet when its checkpoint is reached, or shows it already open if that happened before
 * the scene started. OnStart finds the animator and binds to progress changes before reading the
 * initial state. Both paths set animationPlayed, so the opening clip is triggered at most once for
 * each instance.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CabinetBehaviour.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void CabinetBehaviour::OnStart() {
    if (auto* found = RequireAnimator(*this)) animator = *found;
    if (!openSound.Get()) WarnInert(*this, "open sound");
    story.Bind(*this, [this] { PlayerProgressService_CheckpointsReachedChange(nullptr, {}); });
    if (story.Checkpoints() && !story.Find(checkpointName)) WarnUnknownCheckpoint(checkpointName, *this);
    UnderstandInitialState();
}

void CabinetBehaviour::OnDestroy() {
    story.Unbind();
    animTransaction.FinishIfOpen();
}

bool CabinetBehaviour::Reached() const { return story.Progress() && story.Progress()->HasReached(checkpointName); }

void CabinetBehaviour::UnderstandInitialState() {
    if (!Reached()) return;
    // Set as a lasting bool rather than the OpenNow trigger, so no transaction is opened for a
    // state that is merely restored.
    if (auto* found = animator.Get()) found->SetBool(AlreadyOpenBool, true);
    animationPlayed = true;
}

// Serves as the handler for progress changes of any checkpoint, so it checks its own one each time
// and returns while that is not reached.
void CabinetBehaviour::PlayerProgressService_CheckpointsReachedChange(void*, const Engine::EventArgs&) {
    if (animationPlayed || !Reached()) return;
    // Set even when there is no animator, so later changes do not try again.
    animationPlayed = true;
    auto* found = animator.Get();
    if (!found) return;
    found->SetTrigger(OpenNowTrigger);
    // Opened only once the trigger is set, because FinishAnimation, called from the clip, is what
    // ends it; OnDestroy ends it if the scene goes first.
    animTransaction.Open();
}

void CabinetBehaviour::FinishAnimation() { animTransaction.FinishIfOpen(); }
void CabinetBehaviour::PlayOpenSound() { PlayIfSet(openSound.Get()); }

void CabinetBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CabinetBehaviour>("CabinetBehaviour")
        .Field("checkpointName", &CabinetBehaviour::checkpointName)
        .Field("openSound", &CabinetBehaviour::openSound)
        .Method("FinishAnimation", &CabinetBehaviour::FinishAnimation)
        .Method("PlayOpenSound", &CabinetBehaviour::PlayOpenSound);
}

}  // namespace Game
