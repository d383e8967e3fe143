/*
 * Tests which hint a player is offered, when it counts as displayed, and how seen hints are saved
 * and start a cooldown. The fixture writes a small story of checkpoints, rooms and hints, and
 * starts analytics with a client that records events in a vector. The tests then reach
 * checkpoints, set the clock and compare the offered hint, the save file, the stored time and the
 * events. Data files have to be in place before a provider is first used, because that is when
 * they are read.
 */
#include "GameStateTestSupport.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Json.h"
#include "GameController/Analytics/AnalyticsService.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/Hints/HintProviders.h"
#include "GameController/HintsProgress/SeenHintProviders.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameController/Rooms/RoomService.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The first-seen test expects this value as the stored time without setting the clock itself, so
// it has to match the time the base fixture starts with.
constexpr int64_t kNow = 1'700'000'000;
constexpr const char* kSeenFile = "Chapter7/HomeStory/seen_hints.json";

// Reports the dependency check from its own thread, like the real client, and records events.
class RecordingAnalyticsClient : public Game::IAnalyticsClient {
public:
    explicit RecordingAnalyticsClient(std::vector<std::string>& events) : events(events) {}
    // A std::thread that is still joinable when destroyed terminates the process, so the worker
    // has to be joined first.
    ~RecordingAnalyticsClient() override {
        if (worker.joinable()) worker.join();
    }
    void CheckDependenciesAsync(CheckCompletion completion) override {
        // The callback is copied into the lambda because this method returns before the thread may
        // have run it. Call this once per client: assigning over a thread that is still joinable
        // would also terminate the process.
        worker = std::thread([completion] { completion(Game::AnalyticsDependencyStatus::Available); });
    }
    const void* DefaultInstance() const override { return this; }
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) override {
        // Flattens an event to "name parameter=value", the form the expectations below are written
        // in.
        events.push_back(name + " " + parameterName + "=" + value);
    }

private:
    // Refers to the fixture's vector, which must outlive the client.
    std::vector<std::string>& events;
    std::thread worker;
};

class HintsTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // The lever opens both doors, and the final checkpoint needs everything except the lever
        // directly. The doors have no hints of their own, which lets the tests tell a reached
        // checkpoint from one that has a hint.
        SetDataFile("Data/Chapter7/HomeStory/checkpoints", R"({"checkpoints": [
            {"name": "find_key", "required": []},
            {"name": "open_box", "required": []},
            {"name": "lever", "required": []},
            {"name": "door_left", "required": ["lever"]},
            {"name": "door_right", "required": ["lever"]},
            {"name": "final", "required": ["find_key", "open_box", "door_left", "door_right"]}
        ]})");
        // Hints refer to a room by "name", such as Kitchen, and not by its "sceneName",
        // HomeKitchen.
        SetDataFile("Data/Chapter7/HomeStory/rooms", R"({"scenes": [
            {"name": "Hall", "sceneName": "HomeHall"},
            {"name": "Kitchen", "sceneName": "HomeKitchen"},
            {"name": "Attic", "sceneName": "HomeAttic"}
        ]})");
        // The image name appears in three forms, left out, given and null, as the reader has to
        // accept each of them.
        SetDataFile("Data/Chapter7/HomeStory/hints", R"({"hints": [
            {"checkpoint": "find_key", "key": "hint_key", "sceneName": "Kitchen"},
            {"checkpoint": "open_box", "key": "hint_box", "sceneName": "Hall", "imageName": "box.png"},
            {"checkpoint": "lever", "key": "hint_lever", "sceneName": "Attic", "imageName": null},
            {"checkpoint": "final", "key": "hint_final", "sceneName": "Hall"}
        ]})");
        // Using a provider builds the other stories too, so those need files as well. HomeStory is
        // passed here because its own files were just written above.
        for (const char* file : {"checkpoints", "rooms", "hints"}) SetEmptyStoryFiles(file, "HomeStory");
        SetEmptyStoryFiles("achievements");
        // The factory has to be set before analytics is initialized, since that is when the client
        // is needed.
        Game::AnalyticsService::SetClientFactory(
            [this] { return std::make_unique<RecordingAnalyticsClient>(analyticsEvents); });
        StartAnalytics();
    }

    void StartAnalytics() {
        Game::AnalyticsService::Initialize();
        // The check finishes on another thread. Waiting for it keeps the recorded events from
        // depending on which thread is faster.
        ASSERT_TRUE(Game::AnalyticsService::Instance().WaitForDependencyCheck(std::chrono::seconds(5)));
    }

    Game::HintService& Hints() { return *Game::HintServiceProvider::Instance().GetInstance("Chapter7", "HomeStory"); }
    Game::SeenHintService& Seen(const std::string& chapter = "Chapter7", const std::string& story = "HomeStory") {
        return *Game::SeenHintServiceProvider::Instance().GetInstance(chapter, story);
    }
    Game::PlayerProgressService& Progress() {
        return *Game::PlayerProgressServiceProvider::Instance().GetInstance("Chapter7", "HomeStory");
    }
    void Reach(const std::string& name) {
        Progress().ReachCheckpoint(
            Game::CheckpointServiceProvider::Instance().GetInstance("Chapter7", "HomeStory")->Find(name));
    }
    const Game::RoomScene* Scene(const std::string& name) {
        return Game::RoomService::Instance().Find("Chapter7", "HomeStory")->FindSceneByName(name).get();
    }
    std::vector<std::string> HintEvents() {
        std::vector<std::string> hints;
        for (const auto& e : analyticsEvents) {
            // rfind() with position 0 tests for a prefix. The filter keeps events of other
            // features, such as checkpoints, out of the comparisons.
            if (e.rfind("hint", 0) == 0) hints.push_back(e);
        }
        return hints;
    }

    std::vector<std::string> analyticsEvents;
};

TEST_F(HintsTest, HintsAreReadWithTheirSceneAndPosition) {
    const Game::Hint* box = Hints().Find("open_box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Checkpoint->Name, "open_box");
    EXPECT_EQ(box->RoomScene.get(), Scene("Hall"));
    EXPECT_EQ(box->Key, "hint_box");
    EXPECT_EQ(box->ImageName, "box.png");
    // Positions count from zero in file order, so the second hint has index 1.
    EXPECT_EQ(box->SortIndex, 1);
    // An image name of null reads as an empty string, and without a warning, as the last check
    // shows.
    EXPECT_EQ(Hints().Find("lever")->ImageName, "");
    EXPECT_EQ(Hints().Find("door_left"), nullptr);
    EXPECT_EQ(Hints().FileStoragePath(), "Data/Chapter7/HomeStory/hints");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(HintsTest, HintsThatCouldNeverBeShownAreDroppedWithAWarning) {
    // Replaces the fixture's hints, which works only because no provider has read them yet.
    SetDataFile("Data/Chapter7/HomeStory/hints", R"({"hints": [
        {"checkpoint": "ghost", "key": "hint_ghost", "sceneName": "Hall"},
        {"checkpoint": "find_key", "key": "hint_key", "sceneName": "Cellar"},
        {"checkpoint": "open_box", "key": "hint_box", "sceneName": "Hall"}
    ]})");
    EXPECT_EQ(Hints().Hints().Size(), 1u);
    // The index is the place in the file, not among the hints that survived: two entries before
    // this one were dropped and it still has index 2.
    EXPECT_EQ(Hints().Find("open_box")->SortIndex, 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "ghost"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Cellar"));
    // With the unreachable hint gone the one that can be shown is offered.
    EXPECT_EQ(Hints().GetPotentialHint(Scene("Kitchen"))->Checkpoint->Name, "open_box");
}

// A hint belonging to the displayed scene wins; otherwise the first usable one in the file is
// taken. With nothing reached, the Attic offers "lever" though it is third. After both doors are
// reached the lever is no longer useful, so the Attic falls back to "find_key", the first entry.
TEST_F(HintsTest, TheCurrentScenesHintComesFirstThenFileOrder) {
    struct Case {
        std::vector<std::string> reached;
        std::string scene;     // "" when no room scene is displayed
        std::string expected;  // "" for no hint
    };
    const std::vector<Case> cases = {
        {{}, "Hall", "open_box"},
        {{}, "Kitchen", "find_key"},
        {{}, "Attic", "lever"},
        {{}, "", "find_key"},
        // The lever opens nothing any more once both doors are reached.
        {{"door_left", "door_right"}, "Attic", "find_key"},
        {{"door_left", "door_right", "find_key"}, "Kitchen", "open_box"},
        // Nothing requires the final checkpoint, so its hint is offered.
        {{"door_left", "door_right", "find_key", "open_box"}, "Attic", "final"},
        {{"door_left", "door_right", "find_key", "open_box", "final"}, "Hall", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reached.size() << " reached, in '" << c.scene << "'");
        // Clears the progress of the previous case, so that each row starts from an empty story.
        Progress().Reset();
        for (const auto& name : c.reached) Reach(name);
        const Game::Hint* hint = Hints().GetPotentialHint(c.scene.empty() ? nullptr : Scene(c.scene));
        EXPECT_EQ(hint ? hint->Checkpoint->Name : "", c.expected);
    }
}

// A hint already displayed is not replaced by another one. After key, setting box leaves key shown
// and the count at 1; only setting null first (count 2) lets box through (count 3).
TEST_F(HintsTest, OnlyAChangeBetweenNothingAndAHintIsTakenForDisplay) {
    auto& hints = Hints();
    int raised = 0;
    auto subscription = hints.HintToBeDisplayedChanged.Subscribe([&](void* sender, const Engine::EventArgs&) {
        EXPECT_EQ(sender, &hints);
        ++raised;
    });
    const Game::Hint* key = hints.Find("find_key");
    const Game::Hint* box = hints.Find("open_box");
    struct Step {
        const Game::Hint* set;
        const Game::Hint* shown;
        int raised;
    };
    const std::vector<Step> steps = {
        {nullptr, nullptr, 0}, {key, key, 1}, {box, key, 1}, {key, key, 1}, {nullptr, nullptr, 2}, {box, box, 3},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        hints.SetToBeDisplayed(steps[i].set);
        EXPECT_EQ(hints.ToBeDisplayed(), steps[i].shown);
        EXPECT_EQ(raised, steps[i].raised);
    }
}

// Checks the order from inside the handlers. When the cooldown event fires, the time is stored but
// the file does not exist yet; when the seen event fires, the file has been written.
TEST_F(HintsTest, AFirstSeenHintStartsTheCooldownThenSaves) {
    auto& seen = Seen();
    const Game::Hint* key = Hints().Find("find_key");
    std::vector<std::string> order;
    Engine::SubscriptionBag subscriptions;
    subscriptions.Add(seen.ResetCooldown.Subscribe([&](void*, const Engine::EventArgs&) {
        EXPECT_EQ(Engine::StoredSettings::Instance().GetInt("LAST_SEEN_HINT_TIMESTAMP"), kNow);
        EXPECT_FALSE(Engine::Files::Exists(SavePath(kSeenFile)));
        order.push_back("cooldown");
    }));
    subscriptions.Add(seen.SeenHintsChanged.Subscribe([&](void*, const Engine::EventArgs&) {
        EXPECT_TRUE(Engine::Files::Exists(SavePath(kSeenFile)));
        order.push_back("seen");
    }));

    EXPECT_FALSE(seen.OnCooldown());
    EXPECT_FALSE(seen.HasSeen(key));
    seen.AddSeenHint(key);
    EXPECT_EQ(order, (std::vector<std::string>{"cooldown", "seen"}));
    EXPECT_TRUE(seen.HasSeen(key));
    // A first sighting sends two events, the general one and the one for first sightings. A repeat
    // sends only the general one, which makes three in total further down.
    EXPECT_EQ(HintEvents(), (std::vector<std::string>{"hint_HomeStory hint_name=find_key",
                                                      "hint_first_time_HomeStory hint_name=find_key"}));
    // Compares parsed JSON, so spacing and line breaks in the file play no part.
    EXPECT_EQ(*Engine::JsonText::Parse(*Engine::Files::Read(SavePath(kSeenFile))),
              Engine::Json::parse(R"({"seen": [{"checkpoint_name": "find_key"}]})"));

    // Seen again later: only the hint event; cooldown, file and events stay.
    const auto fileBefore = Engine::Files::Read(SavePath(kSeenFile));
    Engine::Clock::SetUtcNowOverride(kNow + 50);
    seen.AddSeenHint(key);
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(HintEvents().size(), 3u);
    EXPECT_EQ(HintEvents().back(), "hint_HomeStory hint_name=find_key");
    // The clock has moved on by 50 seconds, yet the stored time stays: seeing a known hint again
    // must not prolong the cooldown.
    EXPECT_EQ(seen.LastSeenHintTimestamp(), kNow);
    EXPECT_EQ(Engine::Files::Read(SavePath(kSeenFile)), fileBefore);
}

// The seconds left are 99 minus the seconds passed: after 40 there are 59, after 98 there is 1,
// and at 99 the cooldown is over.
TEST_F(HintsTest, TheCooldownLastsNinetyNineWholeSeconds) {
    struct Case {
        int64_t seenAt;
        int64_t now;
        bool onCooldown;
        int64_t secondsLeft;
    };
    // Larger than 2,147,483,647, the highest signed 32-bit value, so a time cut down to 32 bits
    // anywhere on the way would show up.
    constexpr int64_t after2038 = 5'000'000'000;
    const std::vector<Case> cases = {
        {kNow, kNow, true, 99},
        {kNow, kNow + 40, true, 59},
        {kNow, kNow + 98, true, 1},
        {kNow, kNow + 99, false, 0},
        {kNow, kNow + 1000, false, 0},
        // The clock set back: the stored time counts as now, so one cooldown runs from here.
        {kNow, kNow - 10, true, 99},
        {after2038, after2038 + 98, true, 1},
        {after2038, after2038 + 99, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seen at " << c.seenAt << ", now " << c.now);
        // Only a first sighting stores the time. Without this reset the second case would find the
        // hint already seen and go on using the previous case's time.
        Seen().Reset();
        Engine::Clock::SetUtcNowOverride(c.seenAt);
        Seen().AddSeenHint(Hints().Find("find_key"));
        Engine::Clock::SetUtcNowOverride(c.now);
        EXPECT_EQ(Seen().OnCooldown(), c.onCooldown);
        EXPECT_EQ(Seen().SecondsUntilCooldown(), c.secondsLeft);
        // With the clock set back by 10 the difference is -10, but the time passed must be
        // reported as 0.
        EXPECT_EQ(Seen().SecondsPassedSinceLastHint(), std::max<int64_t>(0, c.now - c.seenAt));
    }
}

TEST_F(HintsTest, TheCooldownIsSharedByAllStoriesAndSurvivesAReset) {
    auto& seen = Seen();
    int resets = 0;
    auto subscription = seen.ResetStory.Subscribe([&](void*, const Engine::EventArgs&) { ++resets; });
    seen.AddSeenHint(Hints().Find("find_key"));
    Engine::Clock::SetUtcNowOverride(kNow + 10);
    // Asks the service of a different story, which has seen no hint itself, so the cooldown cannot
    // be kept per story.
    EXPECT_TRUE(Seen("Chapter9", "DesertStory").OnCooldown());

    seen.Reset();
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(Engine::Files::Exists(SavePath(kSeenFile)));
    EXPECT_FALSE(seen.HasSeen(Hints().Find("find_key")));
    EXPECT_TRUE(seen.OnCooldown());
    // Ten of the 99 seconds have passed, leaving 89. Reset forgets the seen hints and deletes the
    // file but leaves the stored time alone, so it is no way around the wait.
    EXPECT_EQ(seen.SecondsUntilCooldown(), 89);
}

// No checkpoint "ghost" exists in the story, so the entry is skipped while loading, here without a
// warning. It disappears from disk only when the next new hint rewrites the file from the hints in
// memory.
TEST_F(HintsTest, SavedHintsTheStoryLacksAreDroppedAndLeaveTheFileAtTheNextWrite) {
    ASSERT_TRUE(Engine::Files::WriteAtomic(
        SavePath(kSeenFile), R"({"seen": [{"checkpoint_name": "ghost"}, {"checkpoint_name": "lever"}]})"));
    auto& seen = Seen();
    EXPECT_TRUE(seen.HasSeen(Hints().Find("lever")));
    EXPECT_EQ(seen.Seen().Size(), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
    seen.AddSeenHint(Hints().Find("open_box"));
    EXPECT_EQ(*Engine::JsonText::Parse(*Engine::Files::Read(SavePath(kSeenFile))),
              Engine::Json::parse(R"({"seen": [{"checkpoint_name": "lever"}, {"checkpoint_name": "open_box"}]})"));
}

TEST_F(HintsTest, NoHintGivenWarnsAndChangesNothing) {
    auto& seen = Seen();
    EXPECT_FALSE(seen.HasSeen(nullptr));
    seen.AddSeenHint(nullptr);
    // One warning from each of the two calls above.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(HintEvents().empty());
    EXPECT_FALSE(seen.OnCooldown());
    EXPECT_FALSE(Engine::Files::Exists(SavePath(kSeenFile)));
}

}  // namespace

namespace {

// The extreme values guard the arithmetic: kMax minus kMin does not fit into 64 bits, and signed
// overflow is undefined in C++. A stored time equal to now is not in the future, so kMax against
// kMax gives a full cooldown without a warning.
TEST_F(HintsTest, AStoredTimeInTheFutureCountsAsAHintSeenNowAndNothingOverflows) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        int64_t stored;
        int64_t now;
        bool onCooldown;
        int64_t secondsLeft;
        bool warned;
    };
    const std::vector<Case> cases = {
        {kNow + 3600, kNow, true, 99, true},
        {kMax, kNow, true, 99, true},
        {kMax, kMax, true, 99, false},
        {kMin, kNow, false, 0, false},
        {kMin, kMax, false, 0, false},
        {-5, kNow, false, 0, false},
        {0, kMax, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", now " << c.now);
        log.Clear();
        // Writes the setting directly, because AddSeenHint() would store the current time and
        // could not produce these values.
        Engine::StoredSettings::Instance().SetInt(Game::SeenHintService::LAST_SEEN_PLAYER_PREF_KEY, c.stored);
        Engine::Clock::SetUtcNowOverride(c.now);
        EXPECT_EQ(Seen().OnCooldown(), c.onCooldown);
        EXPECT_EQ(Seen().SecondsUntilCooldown(), c.secondsLeft);
        EXPECT_GE(Seen().SecondsPassedSinceLastHint(), 0);
        // Several calls were made but only one warning is expected: the first call replaces the
        // future time with the present one, so the later calls find nothing unusual.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.warned ? 1u : 0u);
    }

    // One cooldown from the moment the future time was found, then hints flow again.
    Engine::StoredSettings::Instance().SetInt(Game::SeenHintService::LAST_SEEN_PLAYER_PREF_KEY, kNow + 100'000);
    Engine::Clock::SetUtcNowOverride(kNow);
    EXPECT_TRUE(Seen().OnCooldown());
    // The replacement is also stored. If it were not, each check would count from its own present
    // moment and the cooldown would not end until the clock reached the future time.
    EXPECT_EQ(Engine::StoredSettings::Instance().GetInt(Game::SeenHintService::LAST_SEEN_PLAYER_PREF_KEY), kNow);
    Engine::Clock::SetUtcNowOverride(kNow + 99);
    EXPECT_FALSE(Seen().OnCooldown());
}

}  // namespace
