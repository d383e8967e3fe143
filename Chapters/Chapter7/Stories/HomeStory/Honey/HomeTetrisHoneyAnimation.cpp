/*
 * Connects the honey board, its reset button and the animator in a loop. Events from the board and
 * button only set triggers; the animation then calls back through its events to spawn a shape,
 * clear the board or reach the checkpoint. The board therefore changes when the animation says so,
 * not when the button is pressed. A held transaction, opened and closed by animation events, spans
 * the animation that leads to the checkpoint.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisHoneyAnimation.h"

#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisHoneyRoot.h"
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisReset.h"
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

void HomeTetrisHoneyAnimation::OnStart() {
    animator = RequireAnimator(*this);
    auto* board = root.Get();
    auto* button = reset.Get();
    // Without either one nothing is subscribed and even the start trigger is not set, so this
    // component never sets the animation going.
    if (!board || !button) {
        Engine::Log::Warning("Honey animation of '{0}' lacks its board or reset button; the board stays still.",
                             GetGameObject().Name());
        return;
    }
    subscriptions.Add(button->Reset.Subscribe([this](void*, const Engine::EventArgs&) { SetTrigger(triggerReset); }));
    subscriptions.Add(button->Lost.Subscribe([this](void*, const Engine::EventArgs&) { SetTrigger(triggerLose); }));
    subscriptions.Add(board->Completed.Subscribe([this](void*, const Engine::EventArgs&) { SetTrigger(triggerSolve); }));
    // Set last, so the listeners are in place before the animation can call StartNewLevel.
    SetTrigger(triggerStart);
}

void HomeTetrisHoneyAnimation::OnDestroy() {
    subscriptions.Clear();
    // Closes a transaction still open when the object goes away before the animation reaches
    // ReachCheckpoint; otherwise nothing here would end it.
    transaction.FinishIfOpen();
}

// With no animator the trigger is dropped silently, and the animation events that would have
// followed do not come either.
void HomeTetrisHoneyAnimation::SetTrigger(const std::string& trigger) {
    if (auto* target = animator.Get()) target->SetTrigger(trigger);
}

void HomeTetrisHoneyAnimation::StartNewLevel() {
    if (auto* board = root.Get()) board->InstantiateOne();
}

// The second half of a reset: the button's Reset event merely sets triggerReset, and the board is
// cleared when the animation calls this.
void HomeTetrisHoneyAnimation::ResetLevel() {
    if (auto* board = root.Get()) board->ResetPuzzle();
}

void HomeTetrisHoneyAnimation::StartAnimTransaction() {
    // The guard makes a repeated event harmless: a second call while the transaction is open
    // changes nothing.
    if (!transaction.IsOpen()) transaction.Open();
}

void HomeTetrisHoneyAnimation::ReachCheckpoint() {
    // The transaction is finished before the checkpoint is reached, so whatever the checkpoint
    // sets off does not run inside it. If StartAnimTransaction was never called, the checkpoint is
    // still reached.
    if (transaction.IsOpen()) transaction.Finish();
    if (auto* target = checkpoint.Get()) target->ReachCheckpoint();
}

void HomeTetrisHoneyAnimation::PlayTrapCloseSound() { PlayIfSet(closeTrapSound.Get()); }
void HomeTetrisHoneyAnimation::PlayTrapOpenSound() { PlayIfSet(openTrapSound.Get()); }
void HomeTetrisHoneyAnimation::PlayDropSound() { PlayIfSet(dropSound.Get()); }
void HomeTetrisHoneyAnimation::PlayBtnResetSound() { PlayIfSet(resetBtnSound.Get()); }

// The registered methods are the animation events; SetTrigger and the lifecycle methods stay out.
// The trigger names are fields, so they can differ from the defaults in the header but must match
// the animator's.
void HomeTetrisHoneyAnimation::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeTetrisHoneyAnimation>("HomeTetrisHoneyAnimation")
        .Field("root", &HomeTetrisHoneyAnimation::root)
        .Field("reset", &HomeTetrisHoneyAnimation::reset)
        .Field("checkpoint", &HomeTetrisHoneyAnimation::checkpoint)
        .Field("closeTrapSound", &HomeTetrisHoneyAnimation::closeTrapSound)
        .Field("openTrapSound", &HomeTetrisHoneyAnimation::openTrapSound)
        .Field("dropSound", &HomeTetrisHoneyAnimation::dropSound)
        .Field("resetBtnSound", &HomeTetrisHoneyAnimation::resetBtnSound)
        .Field("triggerStart", &HomeTetrisHoneyAnimation::triggerStart)
        .Field("triggerSolve", &HomeTetrisHoneyAnimation::triggerSolve)
        .Field("triggerReset", &HomeTetrisHoneyAnimation::triggerReset)
        .Field("triggerLose", &HomeTetrisHoneyAnimation::triggerLose)
        .Method("StartNewLevel", &HomeTetrisHoneyAnimation::StartNewLevel)
        .Method("ResetLevel", &HomeTetrisHoneyAnimation::ResetLevel)
        .Method("StartAnimTransaction", &HomeTetrisHoneyAnimation::StartAnimTransaction)
        .Method("ReachCheckpoint", &HomeTetrisHoneyAnimation::ReachCheckpoint)
        .Method("PlayTrapCloseSound", &HomeTetrisHoneyAnimation::PlayTrapCloseSound)
        .Method("PlayTrapOpenSound", &HomeTetrisHoneyAnimation::PlayTrapOpenSound)
        .Method("PlayDropSound", &HomeTetrisHoneyAnimation::PlayDropSound)
        .Method("PlayBtnResetSound", &HomeTetrisHoneyAnimation::PlayBtnResetSound);
}

// An unknown checkpointName ends in a warning naming this object, and progress stays as it was.
void HomeTetrisHoneyCheckpoint::ReachCheckpoint() { ReachStoryCheckpoint(checkpointName, *this); }

void HomeTetrisHoneyCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeTetrisHoneyCheckpoint>("HomeTetrisHoneyCheckpoint")
        .Field("checkpointName", &HomeTetrisHoneyCheckpoint::checkpointName)
        .Method("ReachCheckpoint", &HomeTetrisHoneyCheckpoint::ReachCheckpoint);
}

}  // namespace Game
