#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Chapters/Chapter9/Stories/DesertStory/Slingshot/SlingshotGeometry.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Vector.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"
#include "GameController/DependencyManager/DependencyManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class LineRenderer;
class RectTransform;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class RockBehaviour;
class SlingshotBarBehaviour;
class SlingshotBehaviour;
class SlingshotHeadBehaviour;
class SlingshotSourceBehaviour;
class SlingshotTrajectoryBehaviour;
class SoundManager;

enum class SlingshotState { IDLE = 0, PHASE1 = 1, PHASE2 = 2, SHOOTING = 3, RESETING = 4 };

// The slingshot: three taps aim with the two bars and shoot; the rock flies on a ballistic path
// and reaches the checkpoint when it passes the coconut. Then the pouch glides back for another try.
class SlingshotControllerBehaviour : public Engine::Component {
public:
    static constexpr const char* SlingshotLoaded = "SlingshotLoaded";
    static constexpr const char* TrajectoryLoaded = "TrajectoryLoaded";
    static constexpr const char* BarsLoaded = "BarsLoaded";

    Engine::Handle<SlingshotBarBehaviour> bar1;
    Engine::Handle<SlingshotBarBehaviour> bar2;
    Engine::Vector3 minSlingshotPos;
    Engine::Vector3 maxSlingshotPos;
    Engine::Vector3 coconutPosition;
    float maxSpeed = 0;
    float gravity = 0;
    float slingshotTime = 0;
    float flyingTime = 0;
    float resetTime = 0;
    float rockOpacityThreshold = 0;
    float soundThreshold = 0;
    float coconutRadius = 0;
    float rockRadius = 0;
    Engine::Handle<SlingshotTrajectoryBehaviour> trajectory;
    std::string checkpointName;
    // Optional.
    Engine::Handle<SoundManager> slingshotSound;

    SlingshotState State() const { return state; }
    bool Loaded() const { return loaded; }
    SlingshotGeometry Geometry() const;
    Engine::Vector3 ComputeSlingshotPosition(float p, float q) const;

    void AdvanceState();

    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void DependenciesCompleted();
    Engine::Sequence Launch(Engine::Vector3 direction, Engine::Vector3 source);
    Engine::Sequence Fly(Engine::Vector3 direction, Engine::Vector3 source);
    Engine::Sequence GlideBack();
    void ResetBars() const;

    DesertServices services;
    Engine::Handle<SlingshotBehaviour> slingshot;
    Engine::Handle<RockBehaviour> rock;
    std::shared_ptr<DependencyManager> slingshotLoaded;
    std::shared_ptr<DependencyManager> trajectoryLoaded;
    std::shared_ptr<DependencyManager> barsLoaded;
    std::unique_ptr<DependencyManager::Barrier> allLoaded;
    Engine::Subscription completed;
    SlingshotState state = SlingshotState::IDLE;
    bool loaded = false;
};

// A power bar: its knob runs back and forth between the ends while it moves.
class SlingshotBarBehaviour : public Engine::Component {
public:
    Engine::Handle<Engine::RectTransform> knob;
    Engine::Handle<Engine::GameObject> parent;
    float initialValue = 0;
    float speed = 0;
    int initialDirection = 1;
    bool isHorizontal = true;

    float Value() const { return value; }
    // Clamped to [0, 1]; places the knob.
    void SetValue(float v);

    void ResetBar();
    void Initialize() { ResetBar(); }
    void StartBar() { moving = true; }
    void PauseBar() { moving = false; }
    void ShowUI() const;
    void HideUI() const;

    void OnStart() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool moving = false;
    int direction = 1;
    float value = 0;
};

// The pouch: it holds the pull, draws the bands and the head through its parts, and makes the rock.
class SlingshotBehaviour : public Engine::Component {
public:
    static constexpr const char* SourcesLoaded = "SourcesLoaded";
    static constexpr const char* HeadLoaded = "HeadLoaded";

    Engine::Vector3 startPosition;
    Engine::Handle<Engine::GameObject> rockParent;
    std::shared_ptr<Engine::Template> rockPrefab;

    const Engine::Vector3& Position() const { return position; }
    void SetPosition(const Engine::Vector3& value);
    // The pull: from the pouch to the rest point between the first two anchors (zero with fewer).
    Engine::Vector3 DirectionVector() const;
    Engine::Quaternion DirectionRotation() const;
    // Destroys what is left under rockParent and makes a new rock there.
    RockBehaviour* CreateRock();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void AllDependencies_Completed();

    std::vector<Engine::Handle<SlingshotSourceBehaviour>> sources;
    Engine::Handle<SlingshotHeadBehaviour> head;
    std::shared_ptr<DependencyManager> sourcesLoaded;
    std::shared_ptr<DependencyManager> headLoaded;
    std::unique_ptr<DependencyManager::Barrier> allDependencies;
    Engine::Subscription completed;
    Engine::Vector3 position;
};

// A band anchor: its line runs from the anchor to the pouch.
class SlingshotSourceBehaviour : public Engine::Component {
public:
    float z = 0;

    const Engine::Vector3& StartPosition() const { return startPosition; }
    void UpdatePosition();

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::LineRenderer> lineRenderer;
    Engine::Handle<SlingshotBehaviour> master;
    Engine::Vector3 startPosition;
};

// The pouch's picture, placed and turned with the pouch; it starts with the scene.
class SlingshotHeadBehaviour : public BufferedMonoBehaviour {
public:
    void UpdatePosition();

    void OnStart() override { TriggerOnStart(); }
    void BufferedOnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<SlingshotBehaviour> master;
};

// The preview of the flight path while aiming.
class SlingshotTrajectoryBehaviour : public Engine::Component {
public:
    Engine::Handle<SlingshotControllerBehaviour> controllerBehaviour;
    int pointCount = 0;
    float stepSize = 0;
    float lineZ = 0;

    void ShowLine() const;
    void HideLine() const;
    void UpdateTrajectory(const Engine::Vector3& direction, const Engine::Vector3& source) const;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::LineRenderer> lineRenderer;
};

// The rock, which fades out at the end of its flight.
class RockBehaviour : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> sprite;

    float Opacity() const;
    void SetOpacity(float alpha) const;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The coconut's fall: played once ever, remembered before it plays.
class CoconutFallAnimateOnceBehaviour : public BufferedMonoBehaviour {
public:
    std::string triggerName;
    std::string envName;
    std::string envValue;
    Engine::Handle<SoundManager> hitSound;
    Engine::Handle<SoundManager> groundSound;

    void PlayHitSound();
    void PlayGroundSound();

    void BufferedOnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
};

// The coconut breaking: it blocks the room while it plays and is remembered once it has ended.
class CoconutBrokenSolvedBehaviour : public BufferedMonoBehaviour {
public:
    std::string triggerName;
    std::string envName;
    std::string envValue;
    Engine::Handle<SoundManager> hitSound;

    void PlayHitSound();
    void Finish();

    void BufferedOnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
    HeldAnimationTransaction animTransaction;
};

// Moves the player on to `parentScene` as soon as it starts.
class RubberBandPlacedBehaviour : public Engine::Component {
public:
    std::string parentScene;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
