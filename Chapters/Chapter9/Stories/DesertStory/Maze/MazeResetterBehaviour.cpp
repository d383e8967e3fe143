/*
 * Puts the maze back to its starting layout behind a trapdoor, and closes it for good once the
 * maze is solved. A reset goes from OPEN through CLOSING to CLOSED, where the maze is replaced,
 * and then through OPENING back to OPEN. The animation drives the second half of each move by
 * calling FinishRaiseAnimation and FinishLowerAnimation. When the checkpoint is reached, the same
 * raise runs, but the maze is kept and the game moves on to another room scene.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeResetterBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Checkpoints/ChildObjects.h"
#include "Framework/Interaction/StoryLookups.h"
#include "Framework/Navigation/RoomSceneChange.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

// TimedPressButton is given as the base type; the button adds no fields of its own.
void ResetButtonBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ResetButtonBehaviour, TimedPressButton>("ResetButtonBehaviour");
}

void MazeResetterBehaviour::OnStart() {
    playerProgressService = GameController::Instance().PlayerProgressService();
    if (playerProgressService) {
        progressChanged = playerProgressService->CheckpointsReachedChange.Subscribe(
            [this](void*, const Engine::EventArgs&) { PlayerProgressService_CheckpointsReachedChange(); });
    }
    if (auto* button = resetButtonBehaviour.Get())
        buttonClicked =
            button->Clicked.Subscribe([this](void*, const Engine::EventArgs&) { ResetButtonBehaviour_Clicked(); });
    if (auto* found = RequireAnimator(*this)) animator = *found;
    // A solved maze starts behind a raised trapdoor with the button off, without playing the
    // raise.
    if (Solved()) {
        StartRaisedTrapdoorAnimation();
    } else {
        StartLoweredTrapdoorAnimation();
    }
}

void MazeResetterBehaviour::OnDestroy() {
    progressChanged.Reset();
    buttonClicked.Reset();
}

bool MazeResetterBehaviour::Solved() const {
    return playerProgressService && playerProgressService->HasReached(checkpointName);
}

// State, button and animation change together here so that they cannot drift apart. Of the four
// callers only the OPEN one turns the button on, so a tap cannot start a second reset while the
// trapdoor moves.
void MazeResetterBehaviour::Enter(MazeResetterState state, bool buttonInteractable, const char* trigger) {
    State = state;
    if (auto* button = resetButtonBehaviour.Get()) button->IsInteractable = buttonInteractable;
    if (auto* found = animator.Get()) found->SetTrigger(trigger);
}

void MazeResetterBehaviour::StartLoweredTrapdoorAnimation() { Enter(MazeResetterState::OPEN, true, AlreadyLoweredTrigger); }
void MazeResetterBehaviour::StartRaisedTrapdoorAnimation() { Enter(MazeResetterState::CLOSED, false, AlreadyRaisedTrigger); }
void MazeResetterBehaviour::StartRaiseTrapdoorAnimation() { Enter(MazeResetterState::CLOSING, false, RaiseTrigger); }
void MazeResetterBehaviour::StartLowerTrapdoorAnimation() { Enter(MazeResetterState::OPENING, false, LowerTrigger); }

void MazeResetterBehaviour::ResetButtonBehaviour_Clicked() { ResetMaze(); }

// Only starts the raise; the maze stays as it is until FinishRaiseAnimation.
void MazeResetterBehaviour::ResetMaze() { StartRaiseTrapdoorAnimation(); }

void MazeResetterBehaviour::FinishRaiseAnimation() {
    State = MazeResetterState::CLOSED;
    // After a solved maze the trapdoor stays up and the pieces are left alone, while MoveOn takes
    // care of leaving.
    if (Solved()) return;
    if (auto* parent = mazeParent.Get()) {
        // The old maze is cleared before the new one is created under the same parent, so the
        // parent does not end up with two mazes. The swap happens while the trapdoor is up.
        DestroyChildren(*parent);
        if (prefab) {
            Engine::World::Current().Instantiate(*prefab, parent, parent->GetTransform().Position(),
                                                 Engine::Quaternion::Identity());
        }
    }
    StartLowerTrapdoorAnimation();
}

void MazeResetterBehaviour::FinishLowerAnimation() {
    State = MazeResetterState::OPEN;
    // Enter switched the button off when the move began, so it is given back only now that the
    // trapdoor is fully down.
    if (auto* button = resetButtonBehaviour.Get()) button->IsInteractable = true;
}

void MazeResetterBehaviour::PlaySound() {
    if (auto* sound = raiseSound.Get()) sound->PlaySound();
}

void MazeResetterBehaviour::PlayerProgressService_CheckpointsReachedChange() {
    // The event does not say which checkpoint changed, so Solved picks out the right one. The
    // raise below leaves OPEN, so a further change cannot start a second MoveOn.
    if (State != MazeResetterState::OPEN || !Solved()) return;
    StartRaiseTrapdoorAnimation();
    StartSequence(MoveOn());
}

// The scene change waits for a fixed delay, not for the end of the raise, so SceneChangeDelay has
// to leave enough time for the animation.
Engine::Sequence MazeResetterBehaviour::MoveOn() {
    co_await Engine::WaitForSeconds(SceneChangeDelay);
    ChangeToRoomScene(sceneName, *this);
}

void MazeResetterBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MazeResetterBehaviour>("MazeResetterBehaviour")
        .Field("prefab", &MazeResetterBehaviour::prefab)
        .Field("resetButtonBehaviour", &MazeResetterBehaviour::resetButtonBehaviour)
        .Field("mazeParent", &MazeResetterBehaviour::mazeParent)
        .Field("checkpointName", &MazeResetterBehaviour::checkpointName)
        .Field("sceneName", &MazeResetterBehaviour::sceneName)
        .Field("raiseSound", &MazeResetterBehaviour::raiseSound)
        .Method("ResetMaze", &MazeResetterBehaviour::ResetMaze)
        .Method("FinishRaiseAnimation", &MazeResetterBehaviour::FinishRaiseAnimation)
        .Method("FinishLowerAnimation", &MazeResetterBehaviour::FinishLowerAnimation)
        .Method("PlaySound", &MazeResetterBehaviour::PlaySound);
}

}  // namespace Game
