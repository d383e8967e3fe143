#pragma once

#include "GameController/AchievementProgress/IAchiever.h"
#include "GameController/Analytics/AnalyticsService.h"
#include "GameController/Analytics/IAnalyticsClient.h"
#include "GameController/Analytics/LocalAnalyticsClient.h"
#include "tests/GameController/GameStateTestSupport.h"

#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The game-state fixture with the helpers of the progress tests.
class ProgressTest : public GameStateTest {
protected:
    static constexpr const char* Home = "HomeStory";
    static constexpr const char* Chapter7 = "Chapter7";

    void SetHomeFile(const std::string& fileName, const std::string& json) {
        SetDataFile(std::string("Data/Chapter7/HomeStory/") + fileName, json);
    }

    // Read as the game reads, so a save not yet written by the save writer is waited for.
    std::optional<Engine::Json> ReadJson(const std::filesystem::path& path) const {
        const auto text = Engine::Files::Read(path);
        return text ? Engine::JsonText::Parse(*text) : std::nullopt;
    }

    // The "name" values of a story's progress file, in file order; nothing when it is absent.
    std::optional<std::vector<std::string>> SavedProgress(const std::string& story = "Chapter7/HomeStory") const {
        auto json = ReadJson(SavePath(story + "/player_progress.json"));
        if (!json) return std::nullopt;
        std::vector<std::string> names;
        for (const auto& record : json->at("reached")) names.push_back(record.at("name").get<std::string>());
        return names;
    }

    // Every line of the local analytics file, parsed.
    std::vector<Engine::Json> AnalyticsLines() const {
        std::vector<Engine::Json> lines;
        std::ifstream in(SavePath(Game::LocalAnalyticsClient::FileName));
        for (std::string line; std::getline(in, line);) {
            auto json = Engine::JsonText::Parse(line);
            lines.push_back(json ? *json : Engine::Json("unparsable: " + line));
        }
        return lines;
    }

    // Creates the analytics wrapper through a dropped first event and waits until its check reported.
    static bool MakeAnalyticsReady() {
        Game::AnalyticsService::FinishStory("warm-up");
        return Game::AnalyticsService::Instance().WaitForDependencyCheck(std::chrono::seconds(10)) &&
               Game::AnalyticsService::Instance().Loaded();
    }
};

// An analytics client whose dependency check reports only when the test releases it, from the
// client's own thread. It records the events it is given and the thread the check reported on.
class GatedAnalyticsClient : public Game::IAnalyticsClient {
public:
    struct Record {
        std::mutex mutex;
        std::condition_variable released;
        bool open = false;
        Game::AnalyticsDependencyStatus status = Game::AnalyticsDependencyStatus::Available;
        std::thread::id checkThread;
        std::vector<std::string> events;  // "name parameter=value"

        void Release(Game::AnalyticsDependencyStatus result = Game::AnalyticsDependencyStatus::Available) {
            {
                std::lock_guard lock(mutex);
                status = result;
                open = true;
            }
            released.notify_all();
        }
    };

    explicit GatedAnalyticsClient(std::shared_ptr<Record> record) : record(std::move(record)) {}
    ~GatedAnalyticsClient() override {
        record->Release(record->status);  // a client dropped before the test released it must not hang
        if (worker.joinable()) worker.join();
    }

    void CheckDependenciesAsync(CheckCompletion completion) override {
        worker = std::thread([record = record, completion = std::move(completion)] {
            std::unique_lock lock(record->mutex);
            record->released.wait(lock, [&] { return record->open; });
            record->checkThread = std::this_thread::get_id();
            const auto status = record->status;
            lock.unlock();
            completion(status);
        });
    }
    const void* DefaultInstance() const override { return this; }
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) override {
        std::lock_guard lock(record->mutex);
        record->events.push_back(name + " " + parameterName + "=" + value);
    }

private:
    std::shared_ptr<Record> record;
    std::thread worker;
};

// An achievement back end that records what it receives into a shared list.
class RecordingAchiever : public Game::IAchiever {
public:
    explicit RecordingAchiever(std::vector<std::string>& sink) : sink(sink) {}
    void Achieve(const Game::AchievementDefinition& achievement) override {
        sink.push_back("achieve " + achievement.Name + " " + achievement.SteamId);
    }
    void ResetAchievements() override { sink.push_back("reset"); }

private:
    std::vector<std::string>& sink;
};
