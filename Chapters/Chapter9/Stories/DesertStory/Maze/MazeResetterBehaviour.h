#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/TimedPressButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <string>

namespace Engine {
class Animator;
class GameObject;
class Template;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class PlayerProgressService;
class SoundManager;

// The maze's reset button: a timed press button.
class ResetButtonBehaviour : public TimedPressButton {
public:
    static void RegisterType(Engine::TypeRegistry& registry);
};

enum class MazeResetterState { OPEN = 0, CLOSING = 1, CLOSED = 2, OPENING = 3 };

// The trapdoor over the scarab maze: a reset closes it, rebuilds the maze from its template and
// opens it again; once the maze is solved it closes for good and the game moves on after 1 s.
class MazeResetterBehaviour : public Engine::Component {
public:
    static constexpr const char* AlreadyLoweredTrigger = "AlreadyLowered";
    static constexpr const char* AlreadyRaisedTrigger = "AlreadyRaised";
    static constexpr const char* RaiseTrigger = "Raise";
    static constexpr const char* LowerTrigger = "Lower";
    static constexpr float SceneChangeDelay = 1.0f;

    std::shared_ptr<Engine::Template> prefab;
    Engine::Handle<ResetButtonBehaviour> resetButtonBehaviour;
    Engine::Handle<Engine::GameObject> mazeParent;
    std::string checkpointName;
    std::string sceneName;
    // Optional.
    Engine::Handle<SoundManager> raiseSound;

    MazeResetterState State = MazeResetterState::OPEN;

    void ResetMaze();
    // Animation events.
    void FinishRaiseAnimation();
    void FinishLowerAnimation();
    void PlaySound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void StartLoweredTrapdoorAnimation();
    void StartRaisedTrapdoorAnimation();
    void StartRaiseTrapdoorAnimation();
    void StartLowerTrapdoorAnimation();
    void Enter(MazeResetterState state, bool buttonInteractable, const char* trigger);
    void ResetButtonBehaviour_Clicked();
    bool Solved() const;
    void PlayerProgressService_CheckpointsReachedChange();
    Engine::Sequence MoveOn();

    PlayerProgressService* playerProgressService = nullptr;
    Engine::Handle<Engine::Animator> animator;
    Engine::Subscription progressChanged;
    Engine::Subscription buttonClicked;
};

}  // namespace Game
