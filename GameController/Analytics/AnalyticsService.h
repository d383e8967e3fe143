#pragma once

#include "GameController/Analytics/IAnalyticsClient.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Game {

// The analytics wrapper. Created at the first event (which is dropped); it becomes ready when
// the client's dependency check, completing on the client's worker thread, reports Available.
// Events raised before that are lost. A failed check logs an error and disables it for the run.
// The event operations are static and may also be called through Instance().
class AnalyticsService {
public:
    using ClientFactory = std::function<std::unique_ptr<IAnalyticsClient>()>;

    static AnalyticsService& Instance();
    static void Initialize();
    static bool Exists();

    ~AnalyticsService();
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    bool Loaded() const { return loaded.load(std::memory_order_acquire); }

    static void FinishStory(const std::string& storyName);
    static void ReachCheckpoint(const std::string& storyName, const std::string& checkpointName);
    static void ShowHint(const std::string& storyName, const std::string& hintName);
    static void ShowHintFirstTime(const std::string& storyName, const std::string& hintName);
    // An achievement accepted by this build's achievement back end, by its back-end identifier.
    static void EarnAchievement(const std::string& achievementId);

    // Tests: the client the next wrapper is built with (restored to the local client when the
    // singletons are reset), and a wait until the dependency check has reported.
    static void SetClientFactory(ClientFactory factory);
    bool WaitForDependencyCheck(std::chrono::milliseconds timeout);

private:
    explicit AnalyticsService(std::unique_ptr<IAnalyticsClient> client);

    // The wrapper, created by this call when missing; true when this call created it.
    static bool CreateIfMissing();
    // The ready wrapper, or nothing (which drops the event): the call that creates it gets nothing.
    static AnalyticsService* ReadyInstance();
    void OnDependencyCheck(IAnalyticsClient* checkedClient, AnalyticsDependencyStatus status);
    void Send(const std::string& name, const std::string& parameterName, const std::string& parameterValue);

    std::atomic<bool> loaded{false};
    // Published by `loaded` (stored before the release, read after an acquire).
    const void* appHandle = nullptr;

    std::mutex checkMutex;
    std::condition_variable checkDone;
    bool checkReported = false;

    // Declared last, destroyed first: its destructor joins the worker before the fields above go.
    std::unique_ptr<IAnalyticsClient> client;
};

}  // namespace Game
