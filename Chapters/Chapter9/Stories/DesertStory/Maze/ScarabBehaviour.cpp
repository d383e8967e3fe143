/*
 * Moves and turns the scarab in timed sequences and reports taps and completed steps through
 * events. The logical cell or direction index changes as soon as a motion starts, while the
 * transform catches up during the sequence. RotateOnce, TranslateForward and DoFinishAnimation
 * check neither the maze rules nor a motion in progress, so their caller must do both first.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Maze/ScarabBehaviour.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertMotion.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeCells.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeGridBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeGroups.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazePuzzleControllerBehaviour.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

namespace Game {

void ScarabBehaviour::Initialize(MazeGridBehaviour& grid, bool finished) {
    maze = grid;
    environmentStorage = GameController::Instance().EnvironmentStorage();
    if (auto* found = RequireAnimator(*this)) animator = *found;
    // The direction is not stored, so it restarts at up even in a finished maze. The transform's
    // rotation is left alone here, so the scene must place the scarab facing up.
    currentDirectionIndex = MazeRules::UpIndex;
    const Engine::Vector3Int sceneCell = grid.GetCell(GetTransform().Position());
    CurrentPosition = finished ? LoadFromEnv().value_or(sceneCell) : sceneCell;
    GetTransform().SetPosition(grid.GetCellCenter(CurrentPosition));
    State = ScarabState::IDLE;
    // Reported last, so that the group's listeners find the scarab placed on its cell and idle.
    if (auto group = MazeGroups::Get(controller.Get(), MazeGroups::ScarabLoaded, *this))
        group->CompleteDependency(MazeGroups::IdOf(*this));
}

void ScarabBehaviour::OnPointerUp() {
    if (IsInteractable) Clicked.Raise(this, {});
}

void ScarabBehaviour::SetMoving(bool value) {
    if (auto* found = animator.Get()) found->SetBool(MovingBool, value);
}

void ScarabBehaviour::RotateOnce() {
    if (auto* sound = sound2.Get()) sound->PlaySound();
    State = ScarabState::ROTATING;
    const Engine::Vector3Int from = CurrentDirection();
    // The table runs counter-clockwise and the remainder wraps it: up (1) becomes left (2), and
    // down (3) becomes right (0).
    currentDirectionIndex = (currentDirectionIndex + 1) % static_cast<int>(MazeRules::Directions.size());
    const Engine::Vector3Int to = CurrentDirection();
    // The turn is relative and is combined with the current rotation. From up (0, 1) to left (-1,
    // 0) it is 90 degrees counter-clockwise.
    const auto turn = Engine::Quaternion::FromToRotation(
        {static_cast<float>(from.x), static_cast<float>(from.y), 0}, {static_cast<float>(to.x), static_cast<float>(to.y), 0});
    StartSequence(Turn(GetTransform().Rotation() * turn));
}

Engine::Sequence ScarabBehaviour::Turn(Engine::Quaternion target) {
    SetMoving(true);
    co_await DesertMotion::EasedTurn(GetTransform(), target, rotationTime);
    SetMoving(false);
    State = ScarabState::IDLE;
}

void ScarabBehaviour::TranslateForward() {
    if (auto* sound = sound1.Get()) sound->PlaySound();
    State = ScarabState::TRANSLATING;
    // ForwardPosition depends on CurrentPosition, so it is read once, before the change. Facing up
    // at (2, 2) the target is (2, 3); read again afterwards it would be (2, 4).
    CurrentPosition = ForwardPosition();
    StartSequence(Walk(CurrentPosition, true));
}

Engine::Sequence ScarabBehaviour::Walk(Engine::Vector3Int cell, bool raiseMoved) {
    SetMoving(true);
    const auto* grid = maze.Get();
    co_await DesertMotion::EasedMove(GetTransform(), grid ? grid->GetCellCenter(cell) : GetTransform().Position(),
                                     translationTime);
    SetMoving(false);
    State = ScarabState::IDLE;
    // Raised after the state is idle, so a handler may start the next motion at once without its
    // new state being overwritten here.
    if (raiseMoved) Moved.Raise(this, {});
}

// Takes one more step forward, silently and without raising Moved, so it does not count as an
// ordinary step. FinishAnimationPlayed is raised right after the walk is started and does not wait
// for the scarab to arrive.
void ScarabBehaviour::DoFinishAnimation() {
    State = ScarabState::TRANSLATING;
    CurrentPosition = ForwardPosition();
    StartSequence(Walk(CurrentPosition, false));
    FinishAnimationPlayed.Raise(this, {});
}

std::optional<Engine::Vector3Int> ScarabBehaviour::LoadFromEnv() const {
    return LoadStoredCell(environmentStorage, envName, GetGameObject().Name());
}

void ScarabBehaviour::SaveToEnv() const {
    if (environmentStorage) environmentStorage->Set(envName, DesertStored::FormatCell(CurrentPosition));
}

void ScarabBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ScarabBehaviour>("ScarabBehaviour")
        .Field("rotationTime", &ScarabBehaviour::rotationTime)
        .Field("translationTime", &ScarabBehaviour::translationTime)
        .Field("envName", &ScarabBehaviour::envName)
        .Field("sound1", &ScarabBehaviour::sound1)
        .Field("sound2", &ScarabBehaviour::sound2)
        .Field("controller", &ScarabBehaviour::controller);
}

}  // namespace Game
