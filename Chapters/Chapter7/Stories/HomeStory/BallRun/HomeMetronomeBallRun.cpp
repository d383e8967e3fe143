/*
 * Runs a ball game in which a generator spawns balls against a budget and zones catch and destroy
 * them. A catch is reported twice: DestroyedStatic or DestroyedFinal at once, which corrects the
 * generator's counters, and DestroyedBall after the delay, which tests for the end. A static catch
 * returns the ball to the budget and a final one does not, so the run ends when balls in play and
 * balls left both reach zero. The checkpoint component waits for that Finished event, while the
 * first filter adds effects and does not touch the counters.
 */
#include "Chapters/Chapter7/Stories/HomeStory/BallRun/HomeMetronomeBallRun.h"

#include "Chapters/Chapter7/Stories/HomeStory/BallRun/HomeMetronomeFilters.h"
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Audio/SoundManager.h"

#include <algorithm>

namespace Game {

namespace {

bool IsBall(const Engine::Collider2D& other) {
    return other.GetGameObject().CompareTag(HomeMetronomeBoundingFilter::MetronomeBall);
}

}  // namespace

void HomeMetronomeBoundingFilter::OnTriggerEnter(Engine::Collider2D& other) {
    if (!IsBall(other)) return;
    Engine::GameObject& ball = other.GetGameObject();
    // A ball whose entry is reported more than once is still listed once.
    if (std::none_of(inside.begin(), inside.end(), [&](const auto& handle) { return handle.Get() == &ball; })) {
        inside.emplace_back(ball);
    }
    if (canTrigger) Catch(ball);
}

void HomeMetronomeBoundingFilter::OnTriggerExit(Engine::Collider2D& other) {
    Engine::GameObject* ball = &other.GetGameObject();
    // A ball that leaves before its turn is forgotten and not caught later. One already caught is
    // still destroyed, as the running sequence has its own handle.
    inside.erase(std::remove_if(inside.begin(), inside.end(), [ball](const auto& handle) { return handle.Get() == ball; }),
                 inside.end());
}

void HomeMetronomeBoundingFilter::Catch(Engine::GameObject& ball) {
    // Closes the zone until DestroyAfterDelay opens it again; balls entering meanwhile are just
    // listed.
    canTrigger = false;
    StartSequence(DestroyAfterDelay(ball));
}

// Takes a handle by value because the sequence outlives the caller's reference, and the ball may
// be gone once the wait is over.
Engine::Sequence HomeMetronomeBoundingFilter::DestroyAfterDelay(Engine::Handle<Engine::GameObject> ball) {
    // Raised before the wait, so the generator can use the freed place in play while the caught
    // ball is still visible.
    if (filterType == MetronomeFilterType::FINAL) {
        DestroyedFinal.Raise(this, Engine::EventArgs{});
    } else {
        DestroyedStatic.Raise(this, Engine::EventArgs{});
    }
    co_await Engine::WaitForSeconds(destroyTime);
    if (auto* caught = ball.Get()) Engine::Destroy(*caught);
    // Removes the caught ball along with handles whose object no longer exists.
    inside.erase(std::remove_if(inside.begin(), inside.end(),
                                [&](const auto& handle) { return !handle.Get() || handle.Get() == ball.Get(); }),
                 inside.end());
    // Comes before the next catch so that a waiting ball still counts as alive. With two last
    // balls in a final zone, the first leaves 1 alive and the run goes on; catching the second
    // first would make it 0 and finish too early.
    DestroyedBall.Raise(this, Engine::EventArgs{});
    canTrigger = true;
    for (const auto& waiting : inside) {
        if (auto* next = waiting.Get(); next && !next->IsDestroying()) {
            Catch(*next);
            // One ball per pass; the others stay listed for the next time the zone opens.
            break;
        }
    }
}

void HomeMetronomeBoundingFilter::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<MetronomeFilterType>({{"STATIC", MetronomeFilterType::STATIC}, {"FINAL", MetronomeFilterType::FINAL}});
    registry.Register<HomeMetronomeBoundingFilter>("HomeMetronomeBoundingFilter")
        .Field("destroyTime", &HomeMetronomeBoundingFilter::destroyTime)
        .Field("filterType", &HomeMetronomeBoundingFilter::filterType);
}

void HomeMetronomeBallGenerator::OnStart() {
    // The working count goes up and down during play, so the authored numberOfBalls is left alone.
    numberOfBallsTemp = numberOfBalls;
    for (const auto& handle : boundingFilters) {
        auto* zone = handle.Get();
        if (!zone) continue;
        // The sum of both counters stays the same here. With 3 balls and one spawned they are 1
        // and 2; a static catch makes them 0 and 3, a final catch 0 and 2.
        subscriptions.Add(zone->DestroyedStatic.Subscribe([this](void*, const Engine::EventArgs&) {
            --aliveBallsCounter;
            ++numberOfBallsTemp;
        }));
        subscriptions.Add(zone->DestroyedFinal.Subscribe([this](void*, const Engine::EventArgs&) {
            --aliveBallsCounter;
            if (canAnimate) {
                canAnimate = false;
                if (auto* flicker = animator.Get()) flicker->SetTrigger("Flicker");
            }
        }));
        subscriptions.Add(zone->DestroyedBall.Subscribe([this](void*, const Engine::EventArgs&) { OnBallDestroyed(); }));
    }
    if (!ballTemplate || !insantiatePosition) {
        Engine::Log::Warning("'{0}' has no ball template or spawn point; no ball is spawned.", GetGameObject().Name());
        // OnUpdate uses the template and the spawn point directly, so spawning is switched off
        // when either is absent.
        canInstantiate = false;
    }
}

void HomeMetronomeBallGenerator::OnUpdate() {
    // The timer stands still while the maximum is in play, so time spent waiting for a free place
    // does not count towards the next spawn.
    if (!canInstantiate || aliveBallsCounter >= maxNumberOfBalls) return;
    // The limit starts at -1, so the first update can spawn at once. Afterwards the time must
    // exceed spawnTime: with 1 second and frames of 0.25, 1.0 is not enough and the spawn comes at
    // 1.25, on the sixth update. With no balls left the timer keeps running, so a returned ball
    // may appear without a further wait.
    if (elapsedTime > instantiateTimeTemp && numberOfBallsTemp > 0) {
        Engine::Instantiate(*ballTemplate, &GetGameObject(), insantiatePosition->GetTransform().Position(),
                            Engine::Quaternion::Identity());
        ++aliveBallsCounter;
        --numberOfBallsTemp;
        elapsedTime = 0;
        instantiateTimeTemp = spawnTime;
    } else {
        elapsedTime += Engine::Clock::DeltaTime();
    }
}

void HomeMetronomeBallGenerator::OnBallDestroyed() {
    // The finished flag keeps Finished to a single raise, even if two zones report their last
    // balls one after the other with both counters already at zero.
    if (aliveBallsCounter + numberOfBallsTemp > 0 || finished) return;
    canInstantiate = false;
    // Set before the event, so a handler that asks IsFinished gets true.
    finished = true;
    Finished.Raise(this, Engine::EventArgs{});
}

void HomeMetronomeBallGenerator::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeMetronomeBallGenerator>("HomeMetronomeBallGenerator")
        .Field("ballTemplate", &HomeMetronomeBallGenerator::ballTemplate)
        .Field("insantiatePosition", &HomeMetronomeBallGenerator::insantiatePosition)
        .Field("boundingFilters", &HomeMetronomeBallGenerator::boundingFilters)
        .Field("spawnTime", &HomeMetronomeBallGenerator::spawnTime)
        .Field("numberOfBalls", &HomeMetronomeBallGenerator::numberOfBalls)
        .Field("maxNumberOfBalls", &HomeMetronomeBallGenerator::maxNumberOfBalls)
        .Field("animator", &HomeMetronomeBallGenerator::animator);
}

void HomeMetronomeFirstFilter::OnTriggerEnter(Engine::Collider2D& other) {
    // A hit during the pause is dropped and not remembered, unlike in the bounding zone.
    if (!canTrigger || !IsBall(other)) return;
    canTrigger = false;
    PlayIfSet(impactSound.Get());
    // The particle system is optional; the sound and the pause work without it.
    if (auto* particles = GetComponent<Engine::ParticleSystem>()) {
        particles->Emit(particlesNumber);
        particles->Play();
    }
    StartSequence(Rearm());
}

Engine::Sequence HomeMetronomeFirstFilter::Rearm() {
    // With the default 0.3 seconds, a second ball 0.2 seconds after the first gives no effect.
    co_await Engine::WaitForSeconds(time);
    canTrigger = true;
}

void HomeMetronomeFirstFilter::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeMetronomeFirstFilter>("HomeMetronomeFirstFilter")
        .Field("time", &HomeMetronomeFirstFilter::time)
        .Field("particlesNumber", &HomeMetronomeFirstFilter::particlesNumber)
        .Field("impactSound", &HomeMetronomeFirstFilter::impactSound);
}

void HomeMetronomeFilterCheckpoint::OnStart() {
    auto* run = generator.Get();
    if (!run) {
        Engine::Log::Warning("'{0}' has no ball generator; the run cannot be finished.", GetGameObject().Name());
        return;
    }
    // The callback captures this, so the subscription is kept in a member that OnDestroy resets.
    finished = run->Finished.Subscribe([this](void*, const Engine::EventArgs&) { ReachStoryCheckpoint(checkpointName, *this); });
}

void HomeMetronomeFilterCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeMetronomeFilterCheckpoint>("HomeMetronomeFilterCheckpoint")
        .Field("checkpointName", &HomeMetronomeFilterCheckpoint::checkpointName)
        .Field("generator", &HomeMetronomeFilterCheckpoint::generator);
}

// Single entry point for the ball run's types; a component added here needs its own call, or this
// function will not register it.
void RegisterBallRunTypes(Engine::TypeRegistry& registry) {
    RegisterMetronomeFilterTypes(registry);
    HomeMetronomeBoundingFilter::RegisterType(registry);
    HomeMetronomeBallGenerator::RegisterType(registry);
    HomeMetronomeFirstFilter::RegisterType(registry);
    HomeMetronomeFilterCheckpoint::RegisterType(registry);
}

}  // namespace Game
