#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Checkpoints/StoryProgressBinding.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"
#include "GameController/DependencyManager/DependencyManager.h"

#include <memory>
#include <string>

namespace Engine {
class Animator;
class LineRenderer;
class Material;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class ConveyorBeltBehaviour;
class GeneratorWheelsBehaviour;
class RodBehaviour;
class SoundManager;

// Drives the generator's moving parts from one running value (seconds of running since the
// scene started moving them), each part by its own factor.
class MovingPartsBehaviour : public Engine::Component {
public:
    static constexpr const char* MovingPartsLoaded = "MovingPartsLoaded";

    float conveyorBeltSpeed = 0;
    float rodSpeed = 0;
    float topWheelSpeed = 0;
    float bottomWheelSpeed = 0;
    float ropeSpeed = 0;

    bool ShouldMove = false;
    float Value() const { return value; }
    void SetValue(float running);
    void UpdateSlaves();

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<ConveyorBeltBehaviour> conveyorBelt;
    Engine::Handle<RodBehaviour> rodBehaviour;
    Engine::Handle<GeneratorWheelsBehaviour> wheelsBehaviour;
    std::shared_ptr<DependencyManager> movingPartsLoaded;
    Engine::Subscription completed;
    bool loaded = false;
    float value = 0;
};

// The belt: its two runs' "_Offset" move in opposite directions.
class ConveyorBeltBehaviour : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> top;
    Engine::Handle<Engine::SpriteRenderer> bottom;

    void SetValue(float v);

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Material* topMat = nullptr;
    Engine::Material* bottomMat = nullptr;
};

// The rod: its "_Offset" follows the value.
class RodBehaviour : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> sprite;

    void SetValue(float v);

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Material* mat = nullptr;
};

// The two wheels (turned about z) and their ropes ("_Tiling" of opposite signs).
class GeneratorWheelsBehaviour : public Engine::Component {
public:
    Engine::Handle<Engine::LineRenderer> topLine;
    Engine::Handle<Engine::LineRenderer> bottomLine;
    Engine::Handle<Engine::GameObject> topWheel;
    Engine::Handle<Engine::GameObject> bottomWheel;

    void SetRopeValue(float v);
    void SetTopWheelValue(float degrees);
    void SetBottomWheelValue(float degrees);

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Material* topMat = nullptr;
    Engine::Material* bottomMat = nullptr;
};

// The rat: once its checkpoint is reached it starts running, and with it the moving parts.
class RatControllerBehaviour : public Engine::Component {
public:
    static constexpr const char* StartRunningTrigger = "StartRunning";

    std::string checkpointName;
    Engine::Handle<MovingPartsBehaviour> movingParts;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void CheckIfDone();

    StoryProgressBinding story;
    Engine::Handle<Engine::Animator> animator;
};

// The generator's lid: a tap reaches its checkpoint.
class OpenLidSolvableBehaviour : public Engine::Component {
public:
    std::string checkpointName;

    void OnStart() override;
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
};

// Animation events of the generator doors' clips: a blocking transaction and a sound.
class GeneratorDoorsSoundsBehaviour : public Engine::Component {
public:
    Engine::Handle<SoundManager> sound;

    void StartAnimation();
    void FinishAnimation();
    void PlaySound();

    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    HeldAnimationTransaction animTransaction;
};

}  // namespace Game
