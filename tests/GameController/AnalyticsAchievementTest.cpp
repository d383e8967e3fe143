/*
 * Drives analytics first with a client whose dependency check blocks until Release, then with the
 * default client that writes JSON lines, and afterwards follows reached checkpoints to the
 * achievements they send. The first event creates the analytics wrapper and starts its check on
 * another thread, so a test waits for that check before it sends the events it expects to find.
 * The achievement tests write their JSON data first, reach checkpoints through the player progress
 * service and read what a registered receiver was given. The services are shared singletons that
 * ResetAll destroys, so the order of setup, first use and reset matters throughout.
 */
#include "GameController/Achievement/AchievementProviders.h"
#include "GameController/AchievementProgress/AchievementProgressService.h"
#include "GameController/Analytics/Utils.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "tests/GameController/ProgressTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Game::AchievementProgressService;
using Game::AnalyticsDependencyStatus;
using Game::AnalyticsService;
using Names = std::vector<std::string>;

// Upper limit for a wait that should end as soon as the check reports; its length is felt only
// when a test fails.
constexpr auto Patience = std::chrono::seconds(10);

class AnalyticsTest : public ProgressTest {
protected:
    // Call this before the first event, because that event creates the wrapper and with it the
    // client. The factory and the test share ownership of the record, so the test can still read
    // it after a reset has destroyed the client.
    std::shared_ptr<GatedAnalyticsClient::Record> UseGatedClient() {
        auto record = std::make_shared<GatedAnalyticsClient::Record>();
        AnalyticsService::SetClientFactory([record] { return std::make_unique<GatedAnalyticsClient>(record); });
        return record;
    }
    // Copies the list under the record's mutex, so the comparison in the test needs no lock.
    static Names Events(GatedAnalyticsClient::Record& record) {
        std::lock_guard lock(record.mutex);
        return record.events;
    }
};

TEST_F(AnalyticsTest, ReadyOnlyAfterTheCheckReportsFromTheClientThread) {
    auto record = UseGatedClient();
    EXPECT_FALSE(AnalyticsService::Exists()) << "nothing creates the wrapper before the first event";

    AnalyticsService::ReachCheckpoint("HomeStory", "First");
    ASSERT_TRUE(AnalyticsService::Exists());
    // Sent while the check is still held back, so it must be missing from the list compared at the
    // end.
    AnalyticsService::ShowHint("HomeStory", "WhileChecking");
    EXPECT_FALSE(AnalyticsService::Instance().Loaded());
    // The check cannot finish before Release, so even this very short wait has to time out and
    // return false.
    EXPECT_FALSE(AnalyticsService::Instance().WaitForDependencyCheck(std::chrono::milliseconds(1)));

    record->Release();
    ASSERT_TRUE(AnalyticsService::Instance().WaitForDependencyCheck(Patience));
    EXPECT_TRUE(AnalyticsService::Instance().Loaded());
    EXPECT_NE(record->checkThread, std::this_thread::get_id());

    AnalyticsService::FinishStory("DesertStory");
    AnalyticsService::ReachCheckpoint("HomeStory", "Door");
    AnalyticsService::ShowHint("TempleStory", "Gate");
    AnalyticsService::Instance().ShowHintFirstTime("TempleStory", "Gate");
    // A finished story travels as the parameter value, while checkpoints and hints carry the story
    // in the event name and the checkpoint or hint in the value.
    EXPECT_EQ(Events(*record), (Names{"chapter_progress story_name=DesertStory",
                                      "checkpoint_progress_HomeStory checkpoint_name=Door",
                                      "hint_TempleStory hint_name=Gate", "hint_first_time_TempleStory hint_name=Gate"}))
        << "the events before readiness are lost, the first one included";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// Releasing the check up front shows that the loss does not depend on a slow check: the HomeStory
// event creates the wrapper and is lost, and only the CatacombsStory event arrives.
TEST_F(AnalyticsTest, TheFirstEventIsDroppedEvenWhenTheCheckIsDoneAtOnce) {
    auto record = UseGatedClient();
    record->Release();  // the worker reports as soon as it starts
    AnalyticsService::FinishStory("HomeStory");
    ASSERT_TRUE(AnalyticsService::Instance().WaitForDependencyCheck(Patience));
    AnalyticsService::FinishStory("CatacombsStory");
    EXPECT_EQ(Events(*record), (Names{"chapter_progress story_name=CatacombsStory"}));
}

TEST_F(AnalyticsTest, AFailedCheckLogsOnceAndDisablesAnalyticsWhileProgressWorks) {
    auto record = UseGatedClient();
    record->Release(AnalyticsDependencyStatus::UnavailableFolder);
    AnalyticsService::FinishStory("HomeStory");
    // The wait also returns true for a failed check, since it only says that the check is over;
    // Loaded tells whether it succeeded.
    ASSERT_TRUE(AnalyticsService::Instance().WaitForDependencyCheck(Patience));
    AnalyticsService::FinishStory("HomeStory");
    AnalyticsService::ShowHint("HomeStory", "Door");

    EXPECT_FALSE(AnalyticsService::Instance().Loaded());
    EXPECT_TRUE(Events(*record).empty());
    // Two more events follow the failed check, yet the count stays at one: the failure is logged,
    // not each event that is dropped.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UnavailableFolder"));

    SetEmptyStoryFiles("checkpoints");
    SetEmptyStoryFiles("achievements");
    SetHomeFile("checkpoints", R"({"checkpoints": [{"name": "Start", "required": []}]})");
    auto* progress = Game::PlayerProgressServiceProvider::Instance().GetInstance(Chapter7, Home);
    // Start requires nothing, so it is the one solvable checkpoint. The bounds-checked at() throws
    // on an empty list instead of reading past its end.
    progress->ReachCheckpoint(progress->SolvableCheckpoints().at(0));
    EXPECT_EQ(SavedProgress(), (Names{"Start"}));
}

TEST_F(AnalyticsTest, TheLocalClientAppendsOneJsonLinePerEvent) {
    ASSERT_TRUE(MakeAnalyticsReady());
    // A successful check leaves no file behind; the file appears with the first event that is
    // really sent.
    EXPECT_FALSE(std::filesystem::exists(SavePath("analytics.jsonl"))) << "the warm-up event was dropped";

    AnalyticsService::ReachCheckpoint("HomeStory", "Door");
    // The time is taken per event: the line already sent keeps 1'700'000'000, and the next one
    // gets 1'700'000'042.
    Engine::Clock::SetUtcNowOverride(1'700'000'042);
    AnalyticsService::ShowHint("HomeStory", "Caf\xc3\xa9 \"quoted\"\nnext");
    // The byte 0xFF cannot occur in valid UTF-8, so this value tests that a bad string costs
    // neither the line nor an exception.
    AnalyticsService::ShowHint("HomeStory", "bad \xff byte");

    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (Engine::Json{{"name", "checkpoint_progress_HomeStory"},
                                      {"parameter", "checkpoint_name"},
                                      {"value", "Door"},
                                      {"time", 1'700'000'000}}));
    EXPECT_EQ(lines[1].value("value", ""), "Caf\xc3\xa9 \"quoted\"\nnext") << "escaped, still one line";
    EXPECT_EQ(lines[1].value("time", 0), 1'700'000'042);
    EXPECT_EQ(lines[2].value("name", ""), "hint_HomeStory") << "a value that is not UTF-8 is still written";
}

TEST_F(AnalyticsTest, TheLocalClientFailsItsCheckWhenTheDataFolderCannotBeMade) {
    // A regular file stands where a parent folder is needed, so the data folder below it cannot be
    // created. The temporary stream closes at the end of this statement, before the path is used.
    std::ofstream(saveFolder / "blocker") << "a file, not a folder";
    Engine::Paths::SetPersistentDataPath(saveFolder / "blocker" / "data");
    AnalyticsService::FinishStory("HomeStory");
    ASSERT_TRUE(AnalyticsService::Instance().WaitForDependencyCheck(Patience));
    EXPECT_FALSE(AnalyticsService::Instance().Loaded());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(AnalyticsTest, AResetWhileTheCheckRunsJoinsTheWorker) {
    auto record = UseGatedClient();
    AnalyticsService::FinishStory("HomeStory");
    // Release was never called, so this returns only if destroying the wrapper also ends the
    // client's wait; otherwise joining the thread would hang the test.
    Game::ProviderRegistry::ResetAll();  // destroys the wrapper while its check still waits
    EXPECT_FALSE(AnalyticsService::Exists());
    EXPECT_TRUE(Events(*record).empty());

    // The default client is back after a reset, and a new wrapper checks again.
    EXPECT_TRUE(MakeAnalyticsReady());
}

class AchievementTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        SetEmptyStoryFiles("checkpoints");
        SetEmptyStoryFiles("achievements");
        SetHomeFile("checkpoints", R"({"checkpoints": [
            {"name": "Start", "required": []}, {"name": "Door", "required": ["Start"]}]})");
        // Opened and OpenedAgain share the Door checkpoint to show which one wins, and Broken has
        // no checkpoint_name, so loading must skip it.
        SetHomeFile("achievements", R"({"achievements": [
            {"name": "Opened", "steam_id": "ACH_OPEN", "checkpoint_name": "Door"},
            {"name": "Began", "steam_id": "ACH_BEGIN", "checkpoint_name": "Start"},
            {"name": "OpenedAgain", "steam_id": "ACH_OPEN_2", "checkpoint_name": "Door"},
            {"name": "Broken", "steam_id": "ACH_X"}]})");
    }
    Game::PlayerProgressService& Progress() {
        return *Game::PlayerProgressServiceProvider::Instance().GetInstance(Chapter7, Home);
    }
    const Game::Checkpoint* Node(const std::string& name) {
        return Game::CheckpointServiceProvider::Instance().GetInstance(Chapter7, Home)->Find(name);
    }
};

TEST_F(AchievementTest, TheServiceFindsByNameAndByCheckpointInFileOrder) {
    auto& service = *Game::AchievementServiceProvider::Instance().GetInstance(Chapter7, Home);
    // Four records are in the file; Broken is left out with one warning, which leaves three.
    EXPECT_EQ(service.Achievements().Size(), 3u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << "the record without a checkpoint";
    EXPECT_EQ(service.FindByCheckpoint("Door")->Name, "Opened");
    EXPECT_EQ(service.FindByCheckpoint("Nothing"), nullptr);
    EXPECT_EQ(service.Find("Began")->SteamId, "ACH_BEGIN");
    EXPECT_EQ(service.Find("Unknown"), nullptr);
    EXPECT_EQ(service.FileStoragePath(), "Data/Chapter7/HomeStory/achievements");
    // Definitions are equal when their names are equal: the other two fields differ here.
    EXPECT_TRUE(*service.Find("Opened") == Game::AchievementDefinition("Opened", "other", "other"));
}

TEST_F(AchievementTest, ANewlyReachedCheckpointSendsItsFirstAchievementOnce) {
    // Declared before the receiver that writes to it, so it outlives that receiver.
    Names received;
    RecordingAchiever achiever(received);
    auto& progress = Progress();
    progress.ReachCheckpoint(Node("Start"));  // before a back end registers: not remembered
    AchievementProgressService::Instance().SetAchiever(&achiever);

    progress.ReachCheckpoint(Node("Door"));
    // Door and Start are already reached by now, so neither call sends anything. OpenedAgain is
    // not sent either, because a checkpoint sends only the first achievement that names it.
    progress.ReachCheckpoint(Node("Door"));
    progress.ReachCheckpoint(Node("Start"));
    EXPECT_EQ(received, (Names{"achieve Opened ACH_OPEN"}));

    // A null achievement is ignored, so the list grows only by the reset.
    AchievementProgressService::Instance().Achieve(nullptr);
    AchievementProgressService::Instance().ResetAchievements();
    EXPECT_EQ(received, (Names{"achieve Opened ACH_OPEN", "reset"}));
}

TEST_F(AchievementTest, ADestroyedReceiverUnregistersItself) {
    Names received;
    auto& service = AchievementProgressService::Instance();
    const Game::AchievementDefinition achievement("Opened", "ACH_OPEN", "Door");
    {
        RecordingAchiever first(received);
        {
            RecordingAchiever replaced(received);
            service.SetAchiever(&replaced);
            // From here replaced is no longer the registered receiver, and it is destroyed at the
            // end of the inner block. Its destructor must clear the registration only if it still
            // points to itself.
            service.SetAchiever(&first);
        }
        EXPECT_EQ(service.Achiever(), &first) << "a receiver no longer registered leaves the current one";
    }
    EXPECT_EQ(service.Achiever(), nullptr);
    // With no receiver registered, both calls do nothing.
    service.Achieve(&achievement);
    service.ResetAchievements();
    EXPECT_TRUE(received.empty());

    // A receiver that outlives the service does not bring it back.
    auto late = std::make_unique<RecordingAchiever>(received);
    service.SetAchiever(late.get());
    Game::ProviderRegistry::ResetAll();
    // The receiver's destructor runs after the service is gone, so it has to find that out without
    // creating a new one.
    late.reset();
    EXPECT_FALSE(AchievementProgressService::Exists());
}

TEST(UtilsTest, SecondsComeFromTheUtcClockAndASeededNumberRepeats) {
    // Larger than 2'147'483'647, the signed 32-bit maximum, so a count narrowed to int would fail
    // the comparison.
    Engine::Clock::SetUtcNowOverride(4'102'444'800);  // 2100-01-01, beyond 32 bits
    EXPECT_EQ(Game::Utils::GetTotalSeconds(), 4'102'444'800);
    const float first = Game::Utils::GetRandomNumber(2.0f, 3.0f, true);
    const float second = Game::Utils::GetRandomNumber(2.0f, 3.0f, true);
    // Exact float comparison is right here, because the same seed must give the identical value.
    EXPECT_EQ(first, second);
    EXPECT_GE(first, 2.0f);
    EXPECT_LE(first, 3.0f);
    // This test has no fixture to restore the clock. The checks above do not stop the test on
    // failure, so this line is still reached.
    Engine::Clock::Reset();
}

}  // namespace
