/*
 * Checks on a worker thread that the data folder exists or can be created, then appends events to
 * a file there as JSON lines. Writing opens and closes the file per event, so no handle is held
 * between events.
 */
#include "GameController/Analytics/LocalAnalyticsClient.h"

#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Json.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"

#include <cstdio>
#include <system_error>

namespace Game {

LocalAnalyticsClient::LocalAnalyticsClient() : folder(Engine::Paths::PersistentDataPath()) {}

LocalAnalyticsClient::~LocalAnalyticsClient() {
    // Destroying a std::thread that is still joinable would terminate the program.
    if (worker.joinable()) worker.join();
}

std::filesystem::path LocalAnalyticsClient::FilePath() { return Engine::Paths::PersistentDataPath() / FileName; }

void LocalAnalyticsClient::CheckDependenciesAsync(CheckCompletion completion) {
    // A finished thread stays joinable until joined, so a later call returns here without running
    // its completion.
    if (worker.joinable()) return;  // the check runs once
    try {
        worker = std::thread([folder = folder, completion] {
            std::error_code error;
            std::filesystem::create_directories(folder, error);
            // The error code decides, because create_directories also returns false for a folder
            // that already exists.
            const bool writable = !error && std::filesystem::is_directory(folder, error);
            completion(writable ? AnalyticsDependencyStatus::Available : AnalyticsDependencyStatus::UnavailableFolder);
        });
    } catch (const std::system_error&) {
        // Runs on the calling thread; `completion` is still usable because the lambda captured a
        // copy.
        completion(AnalyticsDependencyStatus::UnavailableClient);  // no worker to be had: analytics stays off
    }
}

void LocalAnalyticsClient::LogEvent(const std::string& name, const std::string& parameterName,
                                    const std::string& parameterValue) {
    const Engine::Json event{{"name", name},
                             {"parameter", parameterName},
                             {"value", parameterValue},
                             {"time", Engine::Clock::UtcNowSeconds()}};
    // Indent -1 keeps the event on one line, and `replace` substitutes invalid UTF-8 where dump
    // would otherwise throw.
    const std::string line = event.dump(-1, ' ', true, Engine::Json::error_handler_t::replace) + "\n";

    const auto path = folder / FileName;
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) {
        Engine::Log::Warning("Analytics event '{0}' could not be written to '{1}'.", name, path.string());
        return;
    }
    // A buffer that holds the whole line, so it reaches the file in one append.
    std::setvbuf(file, nullptr, _IOFBF, line.size() + 1);
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // fclose flushes the buffer, so a full disk may show up only here.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        Engine::Log::Warning("Analytics event '{0}' could not be written to '{1}'.", name, path.string());
    }
}

}  // namespace Game
