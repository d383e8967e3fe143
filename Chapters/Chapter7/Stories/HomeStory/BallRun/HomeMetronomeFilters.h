#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/Metronome/MetronomeTypes.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioSource;
class TypeRegistry;
}

namespace Game {

class DependencyManager;
class HomeMetronomeFilterSound;

// A fan's force for one state of the metronome's weight.
struct MetronomeFilter {
    MetronomeWeightState state = MetronomeWeightState::NONE;
    float forceMagnitude = 0;
};

// A fan's particles for one state of the metronome's weight.
struct MetronomeFilterPS {
    MetronomeWeightState weightState = MetronomeWeightState::NONE;
    float emissionRate = 0;
    float minSpeed = 0;
    float maxSpeed = 0;
    float minLifetime = 0;
    float maxLifetime = 0;
};

// The particles blown by a fan, set from the fan's chosen state.
class HomeMetronomeFilterPS : public Engine::Component {
public:
    std::vector<MetronomeFilterPS> filtersPS;

    void Initialize(const MetronomeFilter& filter);

    static void RegisterType(Engine::TypeRegistry& registry);
};

// One fan of the ball run: it blows only when the metronome was left swinging, with the force
// that belongs to the weight's mark.
class HomeMetronomeFilter : public Engine::Component {
public:
    static constexpr const char* GroupName = "MetronomeFilter";
    static constexpr const char* NoEntryMessage = "Fan '{0}' has no entry for the state {1}; it does not blow.";

    std::vector<MetronomeFilter> filterStates;
    Engine::Handle<HomeMetronomeFilterPS> filterPS;
    std::string barEnvKey;
    std::string weightEnvKey;
    Engine::Handle<HomeMetronomeFilterSound> controller;

    const MetronomeFilter& CurrentFilterState() const { return currentFilterState; }
    bool IsWorking() const { return currentFilterState.state != MetronomeWeightState::NONE; }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    MetronomeWeightState ChosenState() const;

    MetronomeFilter currentFilterState;
};

// Starts the fans' hum once every fan has started, if any of them blows.
class HomeMetronomeFilterSound : public Engine::Component {
public:
    std::vector<Engine::Handle<HomeMetronomeFilter>> filters;
    // May be empty.
    Engine::Handle<Engine::AudioSource> fanSound;

    bool AllFansStarted() const { return allStarted; }

    void OnStart() override;
    void OnDestroy() override { completed.Reset(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::shared_ptr<DependencyManager> group;
    Engine::Subscription completed;
    bool allStarted = false;
};

void RegisterMetronomeFilterTypes(Engine::TypeRegistry& registry);

}  // namespace Game
