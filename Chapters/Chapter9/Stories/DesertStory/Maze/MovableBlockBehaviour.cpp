/*
 * Turns a held pointer into requests for one-cell block moves and tracks whether any block of the
 * group is moving. Pointer callbacks sample the drag into a table direction, the frame update
 * raises TriedToMove while the drag is long enough, and StartTranslating carries out a move
 * without checking the maze rules itself. The group's controller collects its child blocks at
 * start, waits until they have reported their Initialize through a dependency group, and only then
 * listens to their moves and reports itself as loaded.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MovableBlockBehaviour.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertMotion.h"
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeCells.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeGridBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeGroups.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazePuzzleControllerBehaviour.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

namespace Game {

Engine::Vector3 MovableBlockBehaviour::DraggingDirection() const {
    return currentScreenPosition - GetTransform().Position();
}

bool MovableBlockBehaviour::IsTryingToMove() const {
    return dragging && DraggingDirection().Magnitude() >= draggingRadius;
}

// Snaps the block to the centre of its cell. The stored cell is used only for a finished maze,
// with the scene's cell as fallback; an unfinished maze starts from the scene. The report to the
// group comes last, so whoever waits on it finds the block placed and idle.
void MovableBlockBehaviour::Initialize(MazeGridBehaviour& grid, bool finished) {
    maze = grid;
    environmentStorage = GameController::Instance().EnvironmentStorage();
    const Engine::Vector3Int sceneCell = grid.GetCell(GetTransform().Position());
    CurrentPosition = finished ? LoadFromEnv().value_or(sceneCell) : sceneCell;
    GetTransform().SetPosition(grid.GetCellCenter(CurrentPosition));
    State = MovableBlockState::IDLE;
    if (auto group = MazeGroups::Get(controller.Get(), MazeGroups::MovableBlocksLoaded, *this))
        group->CompleteDependency(MazeGroups::IdOf(*this));
}

void MovableBlockBehaviour::Sample() {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the previous pointer position and direction stay in force.
    if (!camera) return;
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    currentScreenPosition = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    currentScreenPosition.z = 0;
    Engine::Vector3 drag = DraggingDirection();
    // The subtraction brings in the block's own depth, which would skew the angles to the flat
    // table directions.
    drag.z = 0;
    MovementDirection = MazeRules::Directions[MazeRules::NearestDirection(drag)];
}

// A drag can begin only with a press on an interactable block. If the block stops being
// interactable during the hold, the drag ends and a new press is needed to resume it.
void MovableBlockBehaviour::OnPointerDown() {
    dragging = IsInteractable;
    if (dragging) Sample();
}

void MovableBlockBehaviour::OnPointerHeld() {
    if (!IsInteractable) {
        dragging = false;
        return;
    }
    if (dragging) Sample();
}

void MovableBlockBehaviour::OnPointerUp() { dragging = false; }

void MovableBlockBehaviour::OnUpdate() {
    if (IsTryingToMove()) TriedToMove.Raise(this, {});
}

// Expects the caller to have checked the target cell and that the block is idle. StartedMoving
// goes out before the state and cell change, so a handler called during the raise still reads the
// old cell.
void MovableBlockBehaviour::StartTranslating() {
    if (auto* sound = moveSound.Get()) sound->PlaySound();
    StartedMoving.Raise(this, {});
    State = MovableBlockState::TRANSLATING;
    // The destination is claimed before the animation runs: a block at (2, 3) pushed right counts
    // as being at (3, 3) at once, which keeps other pieces out of that cell.
    CurrentPosition = CurrentPosition + MovementDirection;
    StartSequence(Move(CurrentPosition));
}

Engine::Sequence MovableBlockBehaviour::Move(Engine::Vector3Int cell) {
    const auto* grid = maze.Get();
    co_await DesertMotion::EasedMove(GetTransform(), grid ? grid->GetCellCenter(cell) : GetTransform().Position(),
                                     translationTime);
    // The state must be idle before the event goes out: BlockStoppedMoving looks for blocks that
    // are still translating and would otherwise count this one, leaving the group marked as
    // moving.
    State = MovableBlockState::IDLE;
    StoppedMoving.Raise(this, {});
}

std::optional<Engine::Vector3Int> MovableBlockBehaviour::LoadFromEnv() const {
    return LoadStoredCell(environmentStorage, envName, GetGameObject().Name());
}

void MovableBlockBehaviour::SaveToEnv() const {
    if (environmentStorage) environmentStorage->Set(envName, DesertStored::FormatCell(CurrentPosition));
}

void MovableBlockBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MovableBlockBehaviour>("MovableBlockBehaviour")
        .Field("envName", &MovableBlockBehaviour::envName)
        .Field("controller", &MovableBlockBehaviour::controller)
        .Field("draggingRadius", &MovableBlockBehaviour::draggingRadius)
        .Field("translationTime", &MovableBlockBehaviour::translationTime)
        .Field("moveSound", &MovableBlockBehaviour::moveSound);
}

void MovableBlocksControllerBehaviour::OnStart() {
    // The group is initialized with the ids of the blocks found here, the same ids that the blocks
    // pass when they report from Initialize.
    std::vector<DependencyId> parts;
    for (auto* block : GetComponentsInChildren<MovableBlockBehaviour>()) {
        blocks.emplace_back(*block);
        parts.push_back(MazeGroups::IdOf(*block));
    }
    blocksLoadedDependency = MazeGroups::Get(this, MazeGroups::MovableBlocksLoaded, *this);
    controllerLoadedDependency = MazeGroups::Get(controller.Get(), MazeGroups::MovableBlocksControllerLoaded, *this);
    // If either group is unavailable nothing is subscribed, so the completion handler can use
    // controllerLoadedDependency without a null check.
    if (!blocksLoadedDependency || !controllerLoadedDependency) return;
    blocksLoadedDependency->Initialize(parts);
    subscriptions.Add(blocksLoadedDependency->Completed.Subscribe(
        [this](void*, const Engine::EventArgs&) { BlocksLoadedDependency_Completed(); }));
}

void MovableBlocksControllerBehaviour::BlocksLoadedDependency_Completed() {
    for (auto& handle : blocks) {
        auto* block = handle.Get();
        if (!block) continue;
        subscriptions.Add(
            block->StartedMoving.Subscribe([this](void*, const Engine::EventArgs&) { BlockStartedMoving(); }));
        subscriptions.Add(
            block->StoppedMoving.Subscribe([this](void*, const Engine::EventArgs&) { BlockStoppedMoving(); }));
    }
    controllerLoadedDependency->CompleteDependency(MazeGroups::IdOf(*this));
}

void MovableBlocksControllerBehaviour::BlockStartedMoving() { State = BlocksState::TRANSLATING; }

// One block stopping does not make the group idle. With two blocks in motion, the first stop finds
// the other still translating and returns; the second stop sets IDLE.
void MovableBlocksControllerBehaviour::BlockStoppedMoving() {
    for (auto& block : blocks) {
        if (block && block->State == MovableBlockState::TRANSLATING) return;
    }
    State = BlocksState::IDLE;
}

void MovableBlocksControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MovableBlocksControllerBehaviour>("MovableBlocksControllerBehaviour")
        .Field("controller", &MovableBlocksControllerBehaviour::controller);
}

}  // namespace Game
