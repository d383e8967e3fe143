/*
 * Runs the scarab maze from start-up to the reached checkpoint. When the grid has loaded, the
 * controller initializes the scarab and the blocks with it; when the scarab and the blocks
 * controller have loaded too, it subscribes to their events and allows taps. From then on the
 * pieces only report taps and moves, and the controller decides what happens by asking MazeRules.
 * Reaching the finish cell locks the pieces, plays the final animation and raises PuzzleFinished,
 * which the checkpoint component on the same object turns into progress.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazePuzzleControllerBehaviour.h"

#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeGridBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeGroups.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MovableBlockBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/ScarabBehaviour.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void MazePuzzleControllerBehaviour::OnStart() {
    const auto* progress = GameController::Instance().PlayerProgressService();
    // Read before anything else because the pieces are initialized with this flag and stay locked
    // when the maze was solved earlier.
    PuzzleDone = progress && progress->HasReached(checkpointName);
    for (auto* block : GetComponentsInChildren<MovableBlockBehaviour>()) movableBlocks.emplace_back(*block);
    if (!maze || !scarab || !movableBlocksController) {
        Engine::Log::Warning("Maze controller \"{0}\" lacks its grid, scarab or blocks controller; it stays inert.",
                             GetGameObject().Name());
        return;
    }
    mazeDependency = MazeGroups::Get(this, MazeGroups::MazeGridLoaded, *this);
    scarabDependency = MazeGroups::Get(this, MazeGroups::ScarabLoaded, *this);
    movableBlocksControllerDependency = MazeGroups::Get(this, MazeGroups::MovableBlocksControllerLoaded, *this);
    // The three lookups use the same owner and the same room scene, so checking the first one
    // covers the others.
    if (!mazeDependency) return;
    mazeDependency->Initialize(MazeGroups::IdOf(*maze));
    subscriptions.Add(
        mazeDependency->Completed.Subscribe([this](void*, const Engine::EventArgs&) { MazeDependency_Completed(); }));
    scarabDependency->Initialize(MazeGroups::IdOf(*scarab));
    movableBlocksControllerDependency->Initialize(MazeGroups::IdOf(*movableBlocksController));
    // The barrier completes only after both groups have, in whichever order they finish.
    barrier = std::make_unique<DependencyManager::Barrier>(
        std::vector<std::shared_ptr<DependencyManager>>{movableBlocksControllerDependency, scarabDependency});
    subscriptions.Add(barrier->Completed.Subscribe([this](void*, const Engine::EventArgs&) { DependenciesCompleted(); }));
}

// Runs once the grid can answer cell queries. Each piece gets PuzzleDone along with the grid, so
// it knows whether it belongs to a solved maze.
void MazePuzzleControllerBehaviour::MazeDependency_Completed() {
    auto* grid = maze.Get();
    if (!grid) return;
    if (auto* piece = scarab.Get()) piece->Initialize(*grid, PuzzleDone);
    for (auto& block : movableBlocks) {
        if (block) block->Initialize(*grid, PuzzleDone);
    }
}

void MazePuzzleControllerBehaviour::DependenciesCompleted() {
    auto* piece = scarab.Get();
    if (!piece) return;
    subscriptions.Add(piece->Clicked.Subscribe([this](void*, const Engine::EventArgs&) { ScarabClicked(); }));
    subscriptions.Add(piece->Moved.Subscribe([this](void*, const Engine::EventArgs&) { ScarabMoved(); }));
    subscriptions.Add(piece->FinishAnimationPlayed.Subscribe(
        [this](void*, const Engine::EventArgs&) { ScarabDoneFinishAnimation(); }));
    // Taps are allowed only after the handlers above are attached, and not at all in a solved
    // maze.
    piece->IsInteractable = !PuzzleDone;
    for (auto& handle : movableBlocks) {
        auto* block = handle.Get();
        if (!block) continue;
        // The handle is captured by value, so each handler knows its own block and does nothing if
        // that block no longer exists.
        subscriptions.Add(block->TriedToMove.Subscribe([this, handle](void*, const Engine::EventArgs&) {
            if (auto* sender = handle.Get()) BlockTriedToMove(*sender);
        }));
        block->IsInteractable = !PuzzleDone;
    }
}

std::vector<Engine::Vector3Int> MazePuzzleControllerBehaviour::BlockCells() const {
    std::vector<Engine::Vector3Int> cells;
    for (const auto& block : movableBlocks) {
        if (block) cells.push_back(block->CurrentPosition);
    }
    return cells;
}

bool MazePuzzleControllerBehaviour::CanScarabMoveForward() const {
    const auto* piece = scarab.Get();
    const auto* grid = maze.Get();
    return piece && grid && MazeRules::CanScarabMoveForward(piece->ForwardPosition(), BlockCells(), grid->CellTypes());
}

bool MazePuzzleControllerBehaviour::CanBlockMove(const MovableBlockBehaviour& block) const {
    const auto* piece = scarab.Get();
    const auto* grid = maze.Get();
    if (!piece || !grid) return false;
    std::vector<Engine::Vector3Int> cells;
    MazeRules::BlockPush push;
    for (const auto& other : movableBlocks) {
        if (!other) continue;
        // The index refers to the list being built, not to movableBlocks, because blocks that are
        // gone are skipped. With blocks A, a missing one and B, the cells are A and B, and B gets
        // index 1 instead of 2.
        if (other.Get() == &block) push.block = cells.size();
        cells.push_back(other->CurrentPosition);
    }
    push.target = block.TargetPosition();
    push.blockMoving = block.State == MovableBlockState::TRANSLATING;
    push.scarabIdle = piece->State == ScarabState::IDLE;
    push.scarabCell = piece->CurrentPosition;
    return MazeRules::CanBlockMove(push, cells, grid->CellTypes());
}

void MazePuzzleControllerBehaviour::ScarabClicked() {
    auto* piece = scarab.Get();
    const auto* blocks = movableBlocksController.Get();
    // A tap counts only while nothing moves, so the cells the rules look at are settled ones.
    // Without a blocks controller only the scarab's state is checked.
    if (!piece || piece->State != ScarabState::IDLE || (blocks && blocks->State != BlocksState::IDLE)) return;
    if (CanScarabMoveForward()) {
        piece->TranslateForward();
    } else {
        // A blocked scarab turns once per tap, so the player taps until it faces a free cell and
        // the next tap makes it step.
        piece->RotateOnce();
    }
}

// Runs after each step of the scarab. PuzzleDone is still false during the final animation, so it
// is DisableAll that keeps taps from moving the pieces in the meantime.
void MazePuzzleControllerBehaviour::ScarabMoved() {
    auto* piece = scarab.Get();
    const auto* grid = maze.Get();
    if (PuzzleDone || !piece || !grid) return;
    if (grid->GetCellType(piece->CurrentPosition) == MazeTileType::FINISH) {
        DisableAll();
        piece->DoFinishAnimation();
    }
}

void MazePuzzleControllerBehaviour::DisableAll() {
    if (auto* piece = scarab.Get()) piece->IsInteractable = false;
    for (auto& block : movableBlocks) {
        if (!block) continue;
        block->IsInteractable = false;
        // The blocks are saved here, as they can no longer move; the scarab is saved later, after
        // its final animation.
        block->SaveToEnv();
    }
}

// The scarab's cell is saved before the event is raised, so it is already stored when a listener
// reaches the checkpoint.
void MazePuzzleControllerBehaviour::ScarabDoneFinishAnimation() {
    PuzzleDone = true;
    if (auto* piece = scarab.Get()) piece->SaveToEnv();
    PuzzleFinished.Raise(this, {});
}

// A block only asks to move; without permission it is simply not started.
void MazePuzzleControllerBehaviour::BlockTriedToMove(MovableBlockBehaviour& block) {
    if (CanBlockMove(block)) block.StartTranslating();
}

void MazePuzzleControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MazePuzzleControllerBehaviour>("MazePuzzleControllerBehaviour")
        .Field("maze", &MazePuzzleControllerBehaviour::maze)
        .Field("scarab", &MazePuzzleControllerBehaviour::scarab)
        .Field("movableBlocksController", &MazePuzzleControllerBehaviour::movableBlocksController)
        .Field("checkpointName", &MazePuzzleControllerBehaviour::checkpointName);
}

void MazePuzzleCheckpointBehaviour::OnStart() {
    auto& controller = GameController::Instance();
    checkpointService = controller.CheckpointService();
    playerProgressService = controller.PlayerProgressService();
    auto* puzzle = GetComponent<MazePuzzleControllerBehaviour>();
    puzzleController = puzzle;
    if (!puzzle) {
        Engine::Log::Warning("Maze checkpoint \"{0}\" has no maze controller on its object; it stays inert.",
                             GetGameObject().Name());
        return;
    }
    // The checkpoint depends on this event alone, so a maze that was solved earlier does not reach
    // it again on load.
    finished = puzzle->PuzzleFinished.Subscribe([this](void*, const Engine::EventArgs&) { PuzzleController_PuzzleFinished(); });
}

// This component has its own checkpointName, separate from the controller's field. A checkpoint
// already reached is skipped, and one that cannot be found leaves progress unchanged.
void MazePuzzleCheckpointBehaviour::PuzzleController_PuzzleFinished() {
    if (!playerProgressService || playerProgressService->HasReached(checkpointName)) return;
    if (const auto* checkpoint = FindCheckpoint(checkpointService, checkpointName, *this))
        playerProgressService->ReachCheckpoint(checkpoint);
}

void MazePuzzleCheckpointBehaviour::OnDestroy() { finished.Reset(); }

void MazePuzzleCheckpointBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MazePuzzleCheckpointBehaviour>("MazePuzzleCheckpointBehaviour")
        .Field("checkpointName", &MazePuzzleCheckpointBehaviour::checkpointName);
}

}  // namespace Game
