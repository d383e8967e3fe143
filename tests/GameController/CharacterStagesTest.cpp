/*
 * Checks how a story's character moves through an ordered list of stages, where a stage may wait
 * for a checkpoint. HasReached is more than a query: it can begin the next stage when that one is
 * due, store a marker in the story's environment storage and raise ProgressChanged. ReachStage
 * jumps to a stage directly. Because asking changes state, the order of the calls in each test
 * matters.
 */
#include "GameStateTestSupport.h"

#include "GameController/CharacterProgress/CharacterProgressProviders.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorageProvider.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"

#include <string>
#include <vector>

namespace {

using ProgressArgs = Game::CharacterProgressService::CharacterProgressChangedEventArgs;

class CharacterStagesTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        SetDataFile("Data/Chapter7/HomeStory/checkpoints", R"({"checkpoints": [
            {"name": "kB", "required": []}, {"name": "kC", "required": []}
        ]})");
        // A names no checkpoint and is due at once; B and C wait for kB and kC.
        SetDataFile("Data/Chapter7/HomeStory/character_stages", R"({"stages": [
            {"key": "A"}, {"checkpoint": "kB", "key": "B"}, {"checkpoint": "kC", "key": "C"}
        ]})");
        // HomeStory is passed so that the two files just written for it are left as they are.
        for (const char* file : {"checkpoints", "character_stages"}) SetEmptyStoryFiles(file, "HomeStory");
        SetEmptyStoryFiles("achievements");
        // Subscribing creates the stage service, so it comes after the data files have been
        // written.
        subscription =
            Stages().ProgressChanged.Subscribe([this](void*, const ProgressArgs& e) { events.push_back(e.NewStage); });
    }

    Game::CharacterProgressService& Stages() {
        return *Game::CharacterProgressServiceProvider::Instance().GetInstance("Chapter7", "HomeStory");
    }
    Game::EnvironmentStorage& Storage() {
        return *Game::EnvironmentStorageProvider::Instance().GetStorage("Chapter7", "HomeStory");
    }
    void Reach(const std::string& name) {
        Game::PlayerProgressServiceProvider::Instance()
            .GetInstance("Chapter7", "HomeStory")
            ->ReachCheckpoint(
                Game::CheckpointServiceProvider::Instance().GetInstance("Chapter7", "HomeStory")->Find(name));
    }
    // Each question can begin a stage, so this reports and advances at once, and a second call may
    // answer differently.
    std::string Answers() {
        std::string answers;
        for (const char* key : {"A", "B", "C"}) answers += Stages().HasReached(key) ? "1" : "0";
        return answers;
    }

    std::vector<std::string> events;
    Engine::Subscription subscription;
};

TEST_F(CharacterStagesTest, StagesAdvanceOneAtATimeWithTheirCheckpoints) {
    EXPECT_TRUE(Stages().HasReached("A"));
    EXPECT_EQ(Storage().Get("_CHARACTER_STAGE_REACHED_A"), std::optional<std::string>("REACHED"));
    EXPECT_EQ(events, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(Stages().HasReached("A"));
    EXPECT_EQ(events.size(), 1u);

    // C's checkpoint alone does not let it skip B.
    Reach("kC");
    EXPECT_EQ(Answers(), "100");
    Reach("kB");
    EXPECT_TRUE(Stages().HasReached("B"));
    // Only the current stage answers true, so A turns false once B has begun.
    EXPECT_FALSE(Stages().HasReached("A"));
    EXPECT_EQ(events, (std::vector<std::string>{"A", "B"}));
    // Asking in order walks on: B answers and C, now due, begins.
    EXPECT_EQ(Answers(), "011");
    EXPECT_EQ(events, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Answers(), "001");
}

TEST_F(CharacterStagesTest, ReachStageRecordsEveryEarlierStageWhateverTheCheckpoints) {
    Stages().ReachStage("C");
    // Markers are written for all three stages, but the event is raised only for the stage that
    // was asked for.
    EXPECT_EQ(events, (std::vector<std::string>{"C"}));
    for (const char* key : {"A", "B", "C"}) {
        EXPECT_EQ(Storage().Get(std::string("_CHARACTER_STAGE_REACHED_") + key), std::optional<std::string>("REACHED"));
    }
    EXPECT_EQ(Answers(), "001");

    Stages().ReachStage("nobody");
    // An unknown stage still raises the event but adds no marker, so the storage keeps its three
    // entries.
    EXPECT_EQ(events, (std::vector<std::string>{"C", "nobody"}));
    EXPECT_EQ(Storage().Entries().Size(), 3u);
}

TEST_F(CharacterStagesTest, AStageAskedForFromInsideTheEventSeesItRecorded) {
    std::vector<bool> nested;
    auto inner = Stages().ProgressChanged.Subscribe(
        [&](void*, const ProgressArgs& e) { nested.push_back(Stages().HasReached(e.NewStage)); });
    // The marker has to be stored before the event is raised; otherwise the nested question would
    // find A still due and raise the event again.
    EXPECT_TRUE(Stages().HasReached("A"));
    EXPECT_EQ(nested, (std::vector<bool>{true}));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(CharacterStagesTest, AResetStoryStartsOverAtTheFirstStage) {
    Stages().ReachStage("B");
    EXPECT_EQ(Answers(), "010");
    Storage().Reset();
    events.clear();
    // The current stage is read from the storage, so wiping it is enough to start over, and A
    // raises its event once more.
    EXPECT_EQ(Answers(), "100");
    EXPECT_EQ(events, (std::vector<std::string>{"A"}));
}

TEST_F(CharacterStagesTest, OnlyTheExactMarkerCountsAndUnknownNamesAreHarmless) {
    Storage().Set("_CHARACTER_STAGE_REACHED_A", "yes");
    EXPECT_EQ(Stages().HasReached("nobody"), false);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "nobody"));
    // Asking about an unknown stage does not begin A, although A is due.
    EXPECT_TRUE(events.empty());
    // "yes" is no record: A is still the next stage, and asking records it.
    EXPECT_TRUE(Stages().HasReached("A"));
    EXPECT_EQ(Storage().Get("_CHARACTER_STAGE_REACHED_A"), std::optional<std::string>("REACHED"));
}

TEST_F(CharacterStagesTest, AStageNamingAnUnknownCheckpointNeedsNone) {
    SetDataFile("Data/Chapter7/HomeStory/character_stages", R"({"stages": [
        {"key": "A"}, {"checkpoint": "ghost", "key": "B"}
    ]})");
    // The fixture's subscription has already loaded the old stages, so the service must be created
    // again to read the new file.
    ResetSingletons();
    EXPECT_TRUE(Stages().HasReached("A"));
    // No checkpoint was reached: a name that cannot be found is reported as a warning and does not
    // hold the stage back.
    EXPECT_TRUE(Stages().HasReached("B"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "ghost"));
}

}  // namespace
