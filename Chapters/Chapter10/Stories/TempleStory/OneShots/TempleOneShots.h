#pragma once

#include "Framework/Interaction/OneShotAnimation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// The rope that falls once, bringing the dagger down ("FallDown" under an animation transaction,
// the marker stored at once; afterwards "Idle").
class TempleRopeEnv : public BufferedMonoBehaviour {
public:
    static constexpr const char* envKey = "Temple Rope Fall Down With Dagger";

    // Editor field; may be empty.
    Engine::Handle<SoundManager> ropeSound;

    // Animation events.
    void FinishAnimation();
    void PlaySound();

    void BufferedOnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

// A snake that moves once under its marker `envKey` (moveTrigger under an animation transaction;
// afterwards idleTrigger).
class TempleSnake : public BufferedMonoBehaviour {
public:
    // Editor fields; the sounds may be empty.
    std::string envKey;
    std::string moveTrigger;
    std::string idleTrigger;
    Engine::Handle<SoundManager> snakeSound;
    Engine::Handle<SoundManager> hissingSound;

    // Animation events.
    void FinishAnimation();
    void PlaySound();
    void PlayHissingSound();

    void BufferedOnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

// One bat of a row that flies off one after the other: on its first frame it flies ("Fly", under
// an animation transaction, its own marker stored at once) when it is the first of the row or the
// bat before it has flown, and it has not flown itself; otherwise it shows "Idle".
class TempleBat : public Engine::Component {
public:
    // Editor fields; the sound may be empty.
    Engine::Handle<SoundManager> batSound;
    std::string previousKey;
    std::string currentKey;
    bool isFirst = false;

    void InitializeAnimation();

    // Animation events.
    void FinishAnimation();
    void PlaySound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

}  // namespace Game
