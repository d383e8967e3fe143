#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class HomeTetrisHoneyCheckpoint;
class HomeTetrisHoneyRoot;
class HomeTetrisReset;
class SoundManager;

// The honey board's animator glue: it turns the board's win, loss and reset into animation
// triggers, and its animation events spawn shapes, clear the board and reach the checkpoint.
class HomeTetrisHoneyAnimation : public Engine::Component {
public:
    Engine::Handle<HomeTetrisHoneyRoot> root;
    Engine::Handle<HomeTetrisReset> reset;
    Engine::Handle<HomeTetrisHoneyCheckpoint> checkpoint;
    // May be empty.
    Engine::Handle<SoundManager> closeTrapSound;
    Engine::Handle<SoundManager> openTrapSound;
    Engine::Handle<SoundManager> dropSound;
    Engine::Handle<SoundManager> resetBtnSound;
    std::string triggerStart = "Start";
    std::string triggerSolve = "Solve";
    std::string triggerReset = "Reset";
    std::string triggerLose = "Lose";

    // Animation events.
    void StartNewLevel();
    void ResetLevel();
    void StartAnimTransaction();
    void ReachCheckpoint();
    void PlayTrapCloseSound();
    void PlayTrapOpenSound();
    void PlayDropSound();
    void PlayBtnResetSound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SetTrigger(const std::string& trigger);

    Engine::Handle<Engine::Animator> animator;
    Engine::SubscriptionBag subscriptions;
    HeldAnimationTransaction transaction;
};

// Reaches the honey board's checkpoint when the solve animation asks.
class HomeTetrisHoneyCheckpoint : public Engine::Component {
public:
    std::string checkpointName;

    void ReachCheckpoint();

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
