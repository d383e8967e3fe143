/*
 * Decides which of the ball run's fans blow and how hard, from two stored values: the bar's state
 * says whether they blow at all, the weight's state picks the entry. Each fan makes this choice
 * once in its OnStart, sets its force and particles from it, then reports to a dependency group
 * keyed by its controller. The sound component is that controller: it tells the group which fans
 * to wait for and, when the group completes, starts the hum if at least one fan works.
 */
#include "Chapters/Chapter7/Stories/HomeStory/BallRun/HomeMetronomeFilters.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/AreaEffector2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Random.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameController/DependencyManager/DependencyManager.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/DependencyManager/DependencyManagerProvider.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

#include <algorithm>

namespace Game {

namespace {

// The key is the owner's instance id plus the shared group name. A fan passes its controller and
// the sound passes itself, so both sides reach the same group. Null when the provider or the owner
// is missing, and callers then skip the group.
std::shared_ptr<DependencyManager> FanGroup(const Engine::Component* owner) {
    const auto& provider = GameController::Instance().DependencyManagerProvider();
    if (!provider || !owner) return nullptr;
    return provider->GetManager(DependencyId::FromInstanceId(owner->InstanceId()), HomeMetronomeFilter::GroupName);
}

DependencyId IdOf(const Engine::Component& component) { return DependencyId::FromInstanceId(component.InstanceId()); }

}  // namespace

// Takes the first entry for the fan's state; without one the particle system keeps the settings it
// had. Speed and lifetime are drawn once per call, so they are one value for the whole system and
// not a spread across particles.
void HomeMetronomeFilterPS::Initialize(const MetronomeFilter& filter) {
    auto* particles = GetComponent<Engine::ParticleSystem>();
    const auto found = std::find_if(filtersPS.begin(), filtersPS.end(),
                                    [&](const MetronomeFilterPS& entry) { return entry.weightState == filter.state; });
    if (!particles || found == filtersPS.end()) return;
    particles->SetRateOverTime(found->emissionRate);
    particles->SetStartSpeed(Engine::Random::Range(found->minSpeed, found->maxSpeed));
    particles->SetStartLifetime(Engine::Random::Range(found->minLifetime, found->maxLifetime));
}

void HomeMetronomeFilterPS::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<MetronomeFilterPS>()
        .Field("weightState", &MetronomeFilterPS::weightState)
        .Field("emissionRate", &MetronomeFilterPS::emissionRate)
        .Field("minSpeed", &MetronomeFilterPS::minSpeed)
        .Field("maxSpeed", &MetronomeFilterPS::maxSpeed)
        .Field("minLifetime", &MetronomeFilterPS::minLifetime)
        .Field("maxLifetime", &MetronomeFilterPS::maxLifetime);
    registry.Register<HomeMetronomeFilterPS>("HomeMetronomeFilterPS").Field("filtersPS", &HomeMetronomeFilterPS::filtersPS);
}

// NONE means the fan stands still: no storage, no readable bar state, or a bar left in the middle.
// For another bar state the weight decides, and a weight that yields no value counts as FIRST, so
// the fan still looks for an entry.
MetronomeWeightState HomeMetronomeFilter::ChosenState() const {
    const auto* environment = GameController::Instance().EnvironmentStorage();
    if (!environment) return MetronomeWeightState::NONE;
    const auto barState = StoredValue::Parsed<MetronomeBarState>(environment, barEnvKey, ParseMetronomeBarState);
    if (!barState || *barState == MetronomeBarState::STAY_MIDDLE) return MetronomeWeightState::NONE;
    return StoredValue::Parsed<MetronomeWeightState>(environment, weightEnvKey, ParseMetronomeWeightState)
        .value_or(MetronomeWeightState::FIRST);
}

void HomeMetronomeFilter::OnStart() {
    const auto group = FanGroup(controller.Get());
    const MetronomeWeightState state = ChosenState();
    // Searched from the back, so the last of several entries for one state wins. The particle
    // entries are searched from the front, where the first wins.
    const auto found = std::find_if(filterStates.rbegin(), filterStates.rend(),
                                    [state](const MetronomeFilter& entry) { return entry.state == state; });
    if (found != filterStates.rend()) {
        currentFilterState = *found;
    } else {
        // A fan without an entry for the chosen state stands still instead of having no state.
        Engine::Log::Warning(NoEntryMessage, GetGameObject().Name(), MetronomeWeightStateName(state));
        currentFilterState = MetronomeFilter{};
    }
    if (auto* effector = GetComponent<Engine::AreaEffector2D>()) effector->forceMagnitude = currentFilterState.forceMagnitude;
    if (auto* particles = filterPS.Get()) particles->Initialize(currentFilterState);
    // Has to stay last: completing the group can run the sound's handler, which asks IsWorking()
    // and so needs currentFilterState to be set already.
    if (group) group->CompleteDependency(IdOf(*this));
}

void HomeMetronomeFilter::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<MetronomeFilter>()
        .Field("state", &MetronomeFilter::state)
        .Field("forceMagnitude", &MetronomeFilter::forceMagnitude);
    registry.Register<HomeMetronomeFilter>("HomeMetronomeFilter")
        .Field("filterStates", &HomeMetronomeFilter::filterStates)
        .Field("filterPS", &HomeMetronomeFilter::filterPS)
        .Field("barEnvKey", &HomeMetronomeFilter::barEnvKey)
        .Field("weightEnvKey", &HomeMetronomeFilter::weightEnvKey)
        .Field("controller", &HomeMetronomeFilter::controller);
}

void HomeMetronomeFilterSound::OnStart() {
    group = FanGroup(this);
    if (!group) return;
    std::vector<DependencyId> required;
    for (const auto& fan : filters) {
        // Empty handles are left out, since there is no component to take an id from.
        if (fan) required.push_back(IdOf(*fan));
    }
    group->Initialize(required);
    completed = group->Completed.Subscribe([this](void*, const Engine::EventArgs&) {
        allStarted = true;
        // IsWorking() looks at the state and not at the force, so a fan whose state is NONE does
        // not start the hum even if its entry has a force.
        const bool working = std::any_of(filters.begin(), filters.end(), [](const auto& fan) { return fan && fan->IsWorking(); });
        if (working && fanSound) fanSound->Play();
    });
}

void HomeMetronomeFilterSound::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeMetronomeFilterSound>("HomeMetronomeFilterSound")
        .Field("filters", &HomeMetronomeFilterSound::filters)
        .Field("fanSound", &HomeMetronomeFilterSound::fanSound);
}

void RegisterMetronomeFilterTypes(Engine::TypeRegistry& registry) {
    HomeMetronomeFilterPS::RegisterType(registry);
    HomeMetronomeFilter::RegisterType(registry);
    HomeMetronomeFilterSound::RegisterType(registry);
}

}  // namespace Game
