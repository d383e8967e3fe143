/*
 * A single weak handle remembers which manager is in charge. Creation claims it and hooks the
 * manager into the achievement service; destruction releases both. In between, Achieve turns each
 * forwarded achievement into a log line and an analytics event.
 */
#include "Framework/Debug/SteamAchievementManager.h"

#include "Engine/Core/Handle.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "GameController/AchievementProgress/AchievementProgressService.h"
#include "GameController/Analytics/AnalyticsService.h"

namespace Game {
namespace {

// A weak handle, so a manager freed with its world (tests reset worlds) reads as gone.
Engine::Handle<SteamAchievementManager>& LiveManager() {
    static Engine::Handle<SteamAchievementManager> live;
    return live;
}

}  // namespace

SteamAchievementManager* SteamAchievementManager::Live() {
    SteamAchievementManager* live = LiveManager().Get();
    // A manager already being destroyed counts as gone, so Instance makes a new one instead of
    // returning it.
    return live && !live->IsDestroying() ? live : nullptr;
}

SteamAchievementManager& SteamAchievementManager::Instance() {
    if (SteamAchievementManager* live = Live()) return *live;
    auto& object = Engine::World::Current().CreateObject(ObjectName);
    return object.AddComponent<SteamAchievementManager>();
}

void SteamAchievementManager::OnCreate() {
    // A duplicate returns before it touches the service or the handle, so the first manager's
    // registration stays as it was.
    if (SteamAchievementManager* live = Live(); live && live != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    AchievementProgressService::Instance().SetAchiever(this);
    LiveManager() = this;
    Engine::World::Current().KeepAcrossLoads(GetGameObject());
}

void SteamAchievementManager::OnDestroy() {
    // A duplicate was never the live manager, so its destruction must not unregister the first
    // one.
    if (LiveManager().Get() != this) return;
    // Exists is asked first, so Instance is not called once the service is gone.
    if (AchievementProgressService::Exists()) AchievementProgressService::Instance().Unregister(this);
    LiveManager() = nullptr;
}

void SteamAchievementManager::Achieve(const AchievementDefinition& achievement) {
    Engine::Log::Info(EarnedMessage, achievement.Name, achievement.SteamId);
    AnalyticsService::EarnAchievement(achievement.SteamId);
}

void SteamAchievementManager::ResetAchievements() {}

void SteamAchievementManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SteamAchievementManager>("SteamAchievementManager");
}

}  // namespace Game
