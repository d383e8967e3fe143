#pragma once

#include <functional>
#include <string>

namespace Game {

// The outcome of the analytics client's dependency check.
enum class AnalyticsDependencyStatus { Available, UnavailableFolder, UnavailableClient };

const char* ToString(AnalyticsDependencyStatus status);

// An analytics back end. The local client of this build writes events to a file; a networked
// one can take its place.
class IAnalyticsClient {
public:
    using CheckCompletion = std::function<void(AnalyticsDependencyStatus)>;

    virtual ~IAnalyticsClient() = default;

    // Starts the dependency check; `completion` runs once, on a worker thread of the client.
    // The destructor waits for that worker, so it never outlives the client.
    virtual void CheckDependenciesAsync(CheckCompletion completion) = 0;
    // The client's default app instance, valid once the check reported Available.
    virtual const void* DefaultInstance() const = 0;
    // Sends one named event with one string parameter (main thread).
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
};

}  // namespace Game
