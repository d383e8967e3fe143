#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Collider2D;
class Template;
class TypeRegistry;
}

namespace Game {

class SoundManager;

enum class MetronomeFilterType { STATIC = 0, FINAL = 1 };

// A zone at an end of the ball run that catches one ball at a time and destroys it after a delay:
// a static zone loses the ball, the final zone delivers it.
class HomeMetronomeBoundingFilter : public Engine::Component {
public:
    static constexpr const char* MetronomeBall = "Metronome Ball";

    float destroyTime = 0.5f;
    MetronomeFilterType filterType = MetronomeFilterType::STATIC;

    Engine::Event<Engine::EventArgs> DestroyedStatic;
    Engine::Event<Engine::EventArgs> DestroyedFinal;
    Engine::Event<Engine::EventArgs> DestroyedBall;

    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnTriggerExit(Engine::Collider2D& other) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Catch(Engine::GameObject& ball);
    Engine::Sequence DestroyAfterDelay(Engine::Handle<Engine::GameObject> ball);

    bool canTrigger = true;
    // The balls inside the zone, so that one that came in while the zone was busy is caught
    // when it re-arms (it will not enter again).
    std::vector<Engine::Handle<Engine::GameObject>> inside;
};

// Spawns the balls one after another, at most a few in play, until enough have been delivered.
class HomeMetronomeBallGenerator : public Engine::Component {
public:
    std::shared_ptr<Engine::Template> ballTemplate;
    Engine::Handle<Engine::GameObject> insantiatePosition;
    std::vector<Engine::Handle<HomeMetronomeBoundingFilter>> boundingFilters;
    float spawnTime = 1;
    int numberOfBalls = 1;
    int maxNumberOfBalls = 1;
    // Receives "Flicker" at the first delivery; may be empty.
    Engine::Handle<Engine::Animator> animator;

    Engine::Event<Engine::EventArgs> Finished;

    int AliveBalls() const { return aliveBallsCounter; }
    int BallsToSpawn() const { return numberOfBallsTemp; }
    bool IsFinished() const { return finished; }

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { subscriptions.Clear(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnBallDestroyed();

    bool canInstantiate = true;
    float elapsedTime = 0;
    float instantiateTimeTemp = -1;
    int aliveBallsCounter = 0;
    int numberOfBallsTemp = 0;
    bool canAnimate = true;
    bool finished = false;
    Engine::SubscriptionBag subscriptions;
};

// The zone the balls hit first: particles and a sound at each hit, at most one per `time`.
class HomeMetronomeFirstFilter : public Engine::Component {
public:
    static constexpr const char* MetronomeBall = "Metronome Ball";

    float time = 0.3f;
    int particlesNumber = 10;
    // May be empty.
    Engine::Handle<SoundManager> impactSound;

    void OnTriggerEnter(Engine::Collider2D& other) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence Rearm();

    bool canTrigger = true;
};

// Reaches the run's checkpoint when the generator has delivered every ball.
class HomeMetronomeFilterCheckpoint : public Engine::Component {
public:
    std::string checkpointName;
    Engine::Handle<HomeMetronomeBallGenerator> generator;

    void OnStart() override;
    void OnDestroy() override { finished.Reset(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Subscription finished;
};

void RegisterBallRunTypes(Engine::TypeRegistry& registry);

}  // namespace Game
