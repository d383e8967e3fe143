/*
 * Creates the single analytics wrapper on demand and turns game events into client events with one
 * parameter. The event functions go through ReadyInstance, which yields the wrapper only after
 * OnDependencyCheck has set `loaded`. That result may arrive on another thread, so it is published
 * through an atomic flag and, for waiters, a mutex and condition variable. The wrapper and the
 * client factory sit in function statics, which callbacks handed to ProviderRegistry empty again.
 */
#include "GameController/Analytics/AnalyticsService.h"

#include "Engine/Platform/Log.h"
#include "GameController/Analytics/LocalAnalyticsClient.h"
#include "GameController/Generics/ProviderRegistry.h"

namespace Game {
namespace {

std::unique_ptr<AnalyticsService>& Slot() {
    static std::unique_ptr<AnalyticsService> slot;
    return slot;
}

AnalyticsService::ClientFactory& Factory() {
    static AnalyticsService::ClientFactory factory;
    return factory;
}

}  // namespace

AnalyticsService::AnalyticsService(std::unique_ptr<IAnalyticsClient> analyticsClient)
    : client(std::move(analyticsClient)) {
    // With no client the check is reported at once as failed, so waiters return and `loaded` stays
    // false.
    if (!client) {
        OnDependencyCheck(nullptr, AnalyticsDependencyStatus::UnavailableClient);
        return;
    }
    // The raw pointer: while the client is being destroyed (joining its worker) `client` is already empty.
    client->CheckDependenciesAsync(
        [this, raw = client.get()](AnalyticsDependencyStatus status) { OnDependencyCheck(raw, status); });
}

AnalyticsService::~AnalyticsService() { client.reset(); }

AnalyticsService& AnalyticsService::Instance() {
    Initialize();
    return *Slot();
}

void AnalyticsService::Initialize() { CreateIfMissing(); }

bool AnalyticsService::Exists() { return static_cast<bool>(Slot()); }

bool AnalyticsService::CreateIfMissing() {
    if (Slot()) return false;
    auto analyticsClient = Factory() ? Factory()() : std::make_unique<LocalAnalyticsClient>();
    // Plain `new`, because make_unique cannot reach the private constructor.
    Slot().reset(new AnalyticsService(std::move(analyticsClient)));
    ProviderRegistry::Track([] { Slot().reset(); });
    return true;
}

AnalyticsService* AnalyticsService::ReadyInstance() {
    if (CreateIfMissing()) return nullptr;
    AnalyticsService* service = Slot().get();
    return service->Loaded() ? service : nullptr;
}

void AnalyticsService::OnDependencyCheck(IAnalyticsClient* checkedClient, AnalyticsDependencyStatus status) {
    if (status == AnalyticsDependencyStatus::Available && checkedClient) {
        appHandle = checkedClient->DefaultInstance();
        loaded.store(true, std::memory_order_release);
    } else {
        Engine::Log::Error("Could not resolve all analytics dependencies: {0}", ToString(status));
    }
    {
        // Setting the flag under the mutex keeps a waiter from testing it, missing the
        // notification and sleeping on.
        std::lock_guard lock(checkMutex);
        checkReported = true;
    }
    checkDone.notify_all();
}

bool AnalyticsService::WaitForDependencyCheck(std::chrono::milliseconds timeout) {
    std::unique_lock lock(checkMutex);
    // True means that the check has reported, even if it failed; Loaded() tells whether it
    // succeeded.
    return checkDone.wait_for(lock, timeout, [this] { return checkReported; });
}

void AnalyticsService::SetClientFactory(ClientFactory factory) {
    Factory() = std::move(factory);
    ProviderRegistry::Track([] { Factory() = nullptr; });
}

void AnalyticsService::Send(const std::string& name, const std::string& parameterName,
                            const std::string& parameterValue) {
    // The client is not null here: callers come through ReadyInstance, and `loaded` is set only
    // for a non-null client.
    client->LogEvent(name, parameterName, parameterValue);
}

void AnalyticsService::FinishStory(const std::string& storyName) {
    if (auto* service = ReadyInstance()) service->Send("chapter_progress", "story_name", storyName);
}

void AnalyticsService::ReachCheckpoint(const std::string& storyName, const std::string& checkpointName) {
    if (auto* service = ReadyInstance()) {
        // The story is part of the event name, so a story "Intro" reports under
        // "checkpoint_progress_Intro".
        service->Send("checkpoint_progress_" + storyName, "checkpoint_name", checkpointName);
    }
}

void AnalyticsService::ShowHint(const std::string& storyName, const std::string& hintName) {
    if (auto* service = ReadyInstance()) service->Send("hint_" + storyName, "hint_name", hintName);
}

void AnalyticsService::ShowHintFirstTime(const std::string& storyName, const std::string& hintName) {
    if (auto* service = ReadyInstance()) service->Send("hint_first_time_" + storyName, "hint_name", hintName);
}

void AnalyticsService::EarnAchievement(const std::string& achievementId) {
    if (auto* service = ReadyInstance()) service->Send("achievement", "achievement_id", achievementId);
}

}  // namespace Game
