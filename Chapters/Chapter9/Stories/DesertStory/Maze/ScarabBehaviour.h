#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeRules.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <optional>
#include <string>

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;
class MazeGridBehaviour;
class MazePuzzleControllerBehaviour;
class SoundManager;

enum class ScarabState { IDLE = 0, ROTATING = 1, TRANSLATING = 2 };

// The scarab of the maze: a tap asks the maze controller to step it one cell forward or to turn
// it a quarter turn counter-clockwise; both motions are eased and timed.
class ScarabBehaviour : public Engine::Component {
public:
    static constexpr const char* MovingBool = "Moving";

    float rotationTime = 0;
    float translationTime = 0;
    std::string envName;
    // Optional: played on each step forward, and on each turn.
    Engine::Handle<SoundManager> sound1;
    Engine::Handle<SoundManager> sound2;
    Engine::Handle<MazePuzzleControllerBehaviour> controller;

    // Sender: the scarab.
    Engine::Event<> Clicked;
    Engine::Event<> Moved;
    Engine::Event<> FinishAnimationPlayed;

    ScarabState State = ScarabState::IDLE;
    bool IsInteractable = false;
    Engine::Vector3Int CurrentPosition;

    Engine::Vector3Int CurrentDirection() const { return MazeRules::Directions[currentDirectionIndex]; }
    Engine::Vector3Int ForwardPosition() const { return CurrentPosition + CurrentDirection(); }
    int CurrentDirectionIndex() const { return currentDirectionIndex; }

    void Initialize(MazeGridBehaviour& maze, bool finished);
    void RotateOnce();
    void TranslateForward();
    void DoFinishAnimation();
    void SaveToEnv() const;
    // The stored cell; nothing (with a warning) when missing or unreadable.
    std::optional<Engine::Vector3Int> LoadFromEnv() const;

    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Turn(Engine::Quaternion target);
    Engine::Sequence Walk(Engine::Vector3Int cell, bool raiseMoved);
    void SetMoving(bool value);

    Engine::Handle<MazeGridBehaviour> maze;
    Engine::Handle<Engine::Animator> animator;
    EnvironmentStorage* environmentStorage = nullptr;
    int currentDirectionIndex = MazeRules::UpIndex;
};

}  // namespace Game
