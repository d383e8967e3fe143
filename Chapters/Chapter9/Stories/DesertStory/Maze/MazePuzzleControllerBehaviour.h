#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Engine/Render/Vector3Int.h"
#include "GameController/DependencyManager/DependencyManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class CheckpointService;
class MazeGridBehaviour;
class MovableBlockBehaviour;
class MovableBlocksControllerBehaviour;
class PlayerProgressService;
class ScarabBehaviour;

// The rules of the scarab maze: it starts the grid, the scarab and the blocks, turns scarab taps
// into steps or turns, allows or refuses block pushes, and ends the maze when the scarab steps
// onto the way out.
class MazePuzzleControllerBehaviour : public Engine::Component {
public:
    Engine::Handle<MazeGridBehaviour> maze;
    Engine::Handle<ScarabBehaviour> scarab;
    Engine::Handle<MovableBlocksControllerBehaviour> movableBlocksController;
    std::string checkpointName;

    bool PuzzleDone = false;
    // Sender: the controller. Raised once, when the maze is solved.
    Engine::Event<> PuzzleFinished;

    bool CanScarabMoveForward() const;
    bool CanBlockMove(const MovableBlockBehaviour& block) const;
    void DisableAll();
    const std::vector<Engine::Handle<MovableBlockBehaviour>>& MovableBlocks() const { return movableBlocks; }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void MazeDependency_Completed();
    void DependenciesCompleted();
    void ScarabClicked();
    void ScarabMoved();
    void ScarabDoneFinishAnimation();
    void BlockTriedToMove(MovableBlockBehaviour& block);
    std::vector<Engine::Vector3Int> BlockCells() const;

    std::vector<Engine::Handle<MovableBlockBehaviour>> movableBlocks;
    std::shared_ptr<DependencyManager> mazeDependency;
    std::shared_ptr<DependencyManager> scarabDependency;
    std::shared_ptr<DependencyManager> movableBlocksControllerDependency;
    std::unique_ptr<DependencyManager::Barrier> barrier;
    Engine::SubscriptionBag subscriptions;
};

// Reaches the maze's checkpoint when the maze on its object is solved.
class MazePuzzleCheckpointBehaviour : public Engine::Component {
public:
    std::string checkpointName;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void PuzzleController_PuzzleFinished();

    Engine::Handle<MazePuzzleControllerBehaviour> puzzleController;
    Engine::Subscription finished;
    CheckpointService* checkpointService = nullptr;
    PlayerProgressService* playerProgressService = nullptr;
};

}  // namespace Game
