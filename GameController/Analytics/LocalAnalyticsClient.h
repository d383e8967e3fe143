#pragma once

#include "GameController/Analytics/IAnalyticsClient.h"

#include <filesystem>
#include <thread>

namespace Game {

// Appends every event as one JSON line (name, parameter, value, UTC time) to "analytics.jsonl"
// under the persistent data path. Each line goes to the file in a single append, so a crash
// never leaves half a line. Its dependency check makes sure that folder can be written.
class LocalAnalyticsClient : public IAnalyticsClient {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    LocalAnalyticsClient();
    ~LocalAnalyticsClient() override;

    void CheckDependenciesAsync(CheckCompletion completion) override;
    const void* DefaultInstance() const override { return this; }
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;

    static std::filesystem::path FilePath();

private:
    // Taken on the main thread at creation, so the worker reads no shared setting.
    std::filesystem::path folder;
    std::thread worker;
};

}  // namespace Game
