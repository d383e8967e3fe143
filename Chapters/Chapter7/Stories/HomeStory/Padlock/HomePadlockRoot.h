#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class HomePadlockBlockRotation;
class SoundManager;

// The padlock: after every turn of a ring it reads the rings' symbols in order, and when they
// spell the code it plays "Green"; the end of that animation completes the padlock.
class HomePadlockRoot : public Engine::Component {
public:
    static constexpr const char* GreenTrigger = "Green";

    // Editor fields.
    std::string correctCode;
    std::vector<Engine::Handle<HomePadlockBlockRotation>> rotations;  // in reading order

    Engine::Event<Engine::EventArgs> Completed;

    // The code the rings show now (rings without symbols are left out).
    std::string CurrentCode() const;

    void StartAnimation();
    // Animation event at the end of "Green".
    void FinishAnimation();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnRotated();

    HeldAnimationTransaction animTransaction;
    Engine::SubscriptionBag subscriptions;
};

// Beside the padlock root: the padlock's end reaches the checkpoint and shows the room scene
// behind it.
class HomePadlockCheckpoint : public Engine::Component {
public:
    // Editor fields.
    std::string checkpointName;
    std::string sceneName;  // a room scene of the current room
    Engine::Handle<SoundManager> openSound;  // may be empty

    // Animation event.
    void PlaySound();

    void OnStart() override;
    void OnDestroy() override { completed.Reset(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Subscription completed;
};

}  // namespace Game
