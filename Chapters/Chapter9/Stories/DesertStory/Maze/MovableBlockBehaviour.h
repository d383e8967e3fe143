#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeRules.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "GameController/DependencyManager/DependencyManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class EnvironmentStorage;
class MazeGridBehaviour;
class MazePuzzleControllerBehaviour;
class MovableBlocksControllerBehaviour;
class SoundManager;

enum class MovableBlockState { IDLE = 0, TRANSLATING = 1 };
enum class BlocksState { IDLE = 0, TRANSLATING = 1 };

// A stone block of the maze, dragged by the pointer: while the pointer is held at least
// `draggingRadius` from its centre it asks every frame to move one cell towards the pointer.
class MovableBlockBehaviour : public Engine::Component {
public:
    std::string envName;
    Engine::Handle<MovableBlocksControllerBehaviour> controller;
    float draggingRadius = 0;
    float translationTime = 0;
    // Optional.
    Engine::Handle<SoundManager> moveSound;

    // Sender: the block.
    Engine::Event<> StartedMoving;
    Engine::Event<> StoppedMoving;
    Engine::Event<> TriedToMove;

    MovableBlockState State = MovableBlockState::IDLE;
    bool IsInteractable = false;
    Engine::Vector3Int CurrentPosition;
    Engine::Vector3Int MovementDirection = MazeRules::Directions[0];

    Engine::Vector3Int TargetPosition() const { return CurrentPosition + MovementDirection; }
    Engine::Vector3 DraggingDirection() const;
    bool IsTryingToMove() const;
    bool Dragging() const { return dragging; }

    void Initialize(MazeGridBehaviour& maze, bool finished);
    void StartTranslating();
    void SaveToEnv() const;
    // The stored cell; nothing (with a warning) when missing or unreadable.
    std::optional<Engine::Vector3Int> LoadFromEnv() const;

    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Sample();
    Engine::Sequence Move(Engine::Vector3Int cell);

    Engine::Handle<MazeGridBehaviour> maze;
    EnvironmentStorage* environmentStorage = nullptr;
    Engine::Vector3 currentScreenPosition;
    bool dragging = false;
};

// Knows whether any block of the maze moves, and tells the maze controller once every block has
// been set up.
class MovableBlocksControllerBehaviour : public Engine::Component {
public:
    Engine::Handle<MazePuzzleControllerBehaviour> controller;

    BlocksState State = BlocksState::IDLE;
    const std::vector<Engine::Handle<MovableBlockBehaviour>>& Blocks() const { return blocks; }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void BlocksLoadedDependency_Completed();
    void BlockStartedMoving();
    void BlockStoppedMoving();

    std::vector<Engine::Handle<MovableBlockBehaviour>> blocks;
    std::shared_ptr<DependencyManager> blocksLoadedDependency;
    std::shared_ptr<DependencyManager> controllerLoadedDependency;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
