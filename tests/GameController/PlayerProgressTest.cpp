/*
 * Checks what happens when a checkpoint is reached: the progress is updated and saved, then an
 * event is raised, then analytics and achievements follow. The questions answered from that
 * progress are checked too, such as which checkpoints can be solved next and which music a room
 * gets. HomeStory has a small graph of checkpoints, and its player_progress.json is written, read
 * or deleted directly to see what the service does with it. A prepared save has to be written
 * before Progress() is first called.
 */
#include "GameController/AchievementProgress/AchievementProgressService.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameController/Soundtracks/SoundtrackData.h"
#include "tests/GameController/ProgressTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Game::Checkpoint;
using Game::PlayerProgressService;
using Names = std::vector<std::string>;

// Keeps the order of the list, so comparisons also check order. The pointers must not be null.
Names NamesOf(const std::vector<const Checkpoint*>& checkpoints) {
    Names names;
    for (const auto* checkpoint : checkpoints) names.push_back(checkpoint->Name);
    return names;
}

// Start and Key need nothing; Door needs both; Chest needs Door; Final needs Chest.
constexpr const char* HomeCheckpoints = R"({"checkpoints": [
    {"name": "Start", "required": []},
    {"name": "Door", "required": ["Start", "Key"]},
    {"name": "Key", "required": []},
    {"name": "Chest", "required": ["Door"]},
    {"name": "Final", "required": ["Chest"]}
]})";

class PlayerProgressTest : public ProgressTest {
protected:
    // HomeStory's checkpoints are set last, so the empty files given to the stories cannot replace
    // them.
    void SetUp() override {
        ProgressTest::SetUp();
        SetEmptyStoryFiles("checkpoints");
        SetEmptyStoryFiles("achievements");
        SetHomeFile("checkpoints", HomeCheckpoints);
    }

    PlayerProgressService& Progress() {
        return *Game::PlayerProgressServiceProvider::Instance().GetInstance(Chapter7, Home);
    }
    // Returns the definition object held by the checkpoint service, not a copy, so tests can
    // compare addresses. An unknown name must not be dereferenced without a check.
    const Checkpoint* FindNode(const std::string& name) {
        return Game::CheckpointServiceProvider::Instance().GetInstance(Chapter7, Home)->Find(name);
    }
    // The folder is created first because ofstream does not create one. The stream is a temporary,
    // so the file is flushed and closed before this returns.
    void WriteSave(const std::string& json) {
        std::filesystem::create_directories(SavePath("Chapter7/HomeStory"));
        std::ofstream(SavePath("Chapter7/HomeStory/player_progress.json")) << json;
    }
};

// Solvable checkpoints come in the order of the data file: Door stands between Start and Key there
// and is skipped because its requirements are unmet. Asking these questions writes no file.
TEST_F(PlayerProgressTest, AStoryNeverPlayedHasNoProgressAndNoFile) {
    auto& progress = Progress();
    EXPECT_EQ(progress.Reached().Size(), 0u);
    EXPECT_EQ(NamesOf(progress.SolvableCheckpoints()), (Names{"Start", "Key"}));
    EXPECT_FALSE(SavedProgress());
    EXPECT_EQ(progress.FileStoragePath(), "Chapter7/HomeStory/player_progress.json");
}

TEST_F(PlayerProgressTest, ReachingSavesOnceAndRaisesOnce) {
    auto& progress = Progress();
    int changes = 0;
    auto subscription = progress.CheckpointsReachedChange.Subscribe([&](void* sender, const Engine::EventArgs&) {
        EXPECT_EQ(sender, &progress);
        ++changes;
    });

    // Key is reached before Start, the reverse of the data file, so the saved list can show which
    // order is used.
    progress.ReachCheckpoint(FindNode("Key"));
    progress.ReachCheckpoint(FindNode("Start"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(SavedProgress(), (Names{"Key", "Start"})) << "in the order of reaching";

    // A second reach changes nothing: no event and no write (the deleted file stays gone).
    std::filesystem::remove(SavePath("Chapter7/HomeStory/player_progress.json"));
    progress.ReachCheckpoint(FindNode("Key"));
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(SavedProgress());

    // Another story's checkpoint of the same name counts as this story's own.
    Checkpoint foreign("Door");
    progress.ReachCheckpoint(&foreign);
    EXPECT_TRUE(progress.HasReached("Door"));
    // Compares addresses: the record points at the story's own definition, not at the local object
    // passed in, whose life ends with this test.
    EXPECT_EQ(progress.Reached().Find("Door")->Checkpoint, FindNode("Door"));
}

// A handler may read either the service or the file, since both already hold the new checkpoint
// when the event comes.
TEST_F(PlayerProgressTest, TheEventSeesTheSavedProgress) {
    auto& progress = Progress();
    // Starts without a value, so an event that never comes is not mistaken for one that saw an
    // empty save.
    std::optional<Names> savedDuringEvent;
    bool reachedDuringEvent = false;
    auto subscription = progress.CheckpointsReachedChange.Subscribe([&](void*, const Engine::EventArgs&) {
        savedDuringEvent = SavedProgress();
        reachedDuringEvent = progress.HasReached("Start");
    });
    progress.ReachCheckpoint(FindNode("Start"));
    EXPECT_EQ(savedDuringEvent, (Names{"Start"}));
    EXPECT_TRUE(reachedDuringEvent);
}

// Solvable means not yet reached and with every requirement reached. Door needs both Start and
// Key, so one is not enough; reaching Door takes it off the list and puts Chest on it.
TEST_F(PlayerProgressTest, SolvabilityFollowsTheRequiredCheckpoints) {
    auto& progress = Progress();
    const Checkpoint* door = FindNode("Door");
    EXPECT_FALSE(progress.IsSolvable(door));
    progress.ReachCheckpoint(FindNode("Start"));
    EXPECT_FALSE(progress.IsSolvable(door)) << "Key is still missing";
    progress.ReachCheckpoint(FindNode("Key"));
    EXPECT_TRUE(progress.IsSolvable(door));
    EXPECT_EQ(NamesOf(progress.SolvableCheckpoints()), (Names{"Door"}));
    progress.ReachCheckpoint(door);
    EXPECT_FALSE(progress.IsSolvable(door)) << "a reached checkpoint is not solvable";
    EXPECT_EQ(NamesOf(progress.SolvableCheckpoints()), (Names{"Chest"}));
}

TEST_F(PlayerProgressTest, ShallowUsefulWhileSomethingThatNeedsItIsMissing) {
    SetHomeFile("checkpoints", R"({"checkpoints": [
        {"name": "A", "required": []}, {"name": "B", "required": ["A"]},
        {"name": "C", "required": ["A"]}, {"name": "Alone", "required": []}]})");
    auto& progress = Progress();
    const Checkpoint* a = FindNode("A");

    EXPECT_TRUE(progress.IsShallowUseful(a));
    // B requires A, yet it can be reached while A is not: ReachCheckpoint does not check
    // requirements. A itself stays unreached throughout, so the answers here turn on B and C.
    progress.ReachCheckpoint(FindNode("B"));
    EXPECT_TRUE(progress.IsShallowUseful(a)) << "C is still unreached";
    progress.ReachCheckpoint(FindNode("C"));
    EXPECT_FALSE(progress.IsShallowUseful(a));
    EXPECT_FALSE(progress.IsShallowUseful(FindNode("Alone"))) << "nothing uses it";
}

TEST_F(PlayerProgressTest, UnknownSavedNamesAreDroppedAndGoneAtTheNextSave) {
    // Of four records, two survive: "Removed" is not a checkpoint of this story, and the third
    // record has no name field.
    WriteSave(R"({"reached": [{"name": "Start"}, {"name": "Removed"}, {"nom": "x"}, {"name": "Key"}]})");
    auto& progress = Progress();
    EXPECT_EQ(progress.Reached().Size(), 2u);
    EXPECT_TRUE(progress.HasReached("Start"));
    EXPECT_FALSE(progress.HasReached("Removed"));
    EXPECT_EQ(ReadJson(SavePath("Chapter7/HomeStory/player_progress.json"))->at("reached").size(), 4u)
        << "loading writes nothing";

    // The save is written from the progress in memory, so the two dropped records vanish from the
    // file and Door is added at the end.
    progress.ReachCheckpoint(FindNode("Door"));
    EXPECT_EQ(SavedProgress(), (Names{"Start", "Key", "Door"}));
}

TEST_F(PlayerProgressTest, AnUnreadableSaveIsMovedAsideAndReadEmpty) {
    // The text is cut off in the middle. Start is still readable in it, but nothing is recovered
    // from a file that does not parse; it is kept under a second name, and the next reach starts a
    // new save.
    WriteSave(R"({"reached": [{"name": "Start"}, )");
    auto& progress = Progress();
    EXPECT_EQ(progress.Reached().Size(), 0u);
    EXPECT_TRUE(std::filesystem::exists(SavePath("Chapter7/HomeStory/player_progress.json.corrupt")));
    progress.ReachCheckpoint(FindNode("Key"));
    EXPECT_EQ(SavedProgress(), (Names{"Key"}));
}

// A listener that tracks progress needs both events, because Reset does not raise
// CheckpointsReachedChange. The handlers are added after Start is reached, so both counts begin at
// zero.
TEST_F(PlayerProgressTest, ResetRaisesOnlyResetStoryAndDeletesTheFile) {
    auto& progress = Progress();
    progress.ReachCheckpoint(FindNode("Start"));
    int changes = 0, resets = 0;
    auto onChange = progress.CheckpointsReachedChange.Subscribe([&](void*, const Engine::EventArgs&) { ++changes; });
    auto onReset = progress.ResetStory.Subscribe([&](void* sender, const Engine::EventArgs&) {
        EXPECT_EQ(sender, &progress);
        EXPECT_FALSE(progress.HasReached("Start")) << "the progress is empty when the event comes";
        ++resets;
    });

    progress.Reset();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(SavedProgress());
    EXPECT_EQ(NamesOf(progress.SolvableCheckpoints()), (Names{"Start", "Key"}));

    // The same service goes on working after a reset, and its next save holds only what was
    // reached since.
    progress.ReachCheckpoint(FindNode("Key"));
    EXPECT_EQ(SavedProgress(), (Names{"Key"}));
}

TEST_F(PlayerProgressTest, NoCheckpointOrOneTheStoryLacksOnlyWarns) {
    auto& progress = Progress();
    int changes = 0;
    auto subscription =
        progress.CheckpointsReachedChange.Subscribe([&](void*, const Engine::EventArgs&) { ++changes; });
    // Cleared after the service is fetched, so messages from loading are not counted.
    log.Clear();

    progress.ReachCheckpoint(nullptr);
    EXPECT_FALSE(progress.IsSolvable(nullptr));
    EXPECT_FALSE(progress.IsShallowUseful(nullptr));
    Checkpoint stranger("NotInThisStory");
    progress.ReachCheckpoint(&stranger);

    // One warning for each call: reaching null, the two questions about null, and reaching a name
    // the story does not have.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 4u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "NotInThisStory"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(progress.Reached().Size(), 0u);
    EXPECT_FALSE(SavedProgress());
}

TEST_F(PlayerProgressTest, StoriesKeepSeparateProgressFiles) {
    // Both stories have a checkpoint called Start, so a progress shared by name would show up in
    // the checks below.
    SetDataFile("Data/Chapter9/DesertStory/checkpoints", R"({"checkpoints": [{"name": "Start", "required": []}]})");
    auto* desert = Game::PlayerProgressServiceProvider::Instance().GetInstance("Chapter9", "DesertStory");
    // Start needs nothing, so it is the first solvable one; at() throws if the list is empty
    // instead of reading past its end.
    desert->ReachCheckpoint(desert->SolvableCheckpoints().at(0));
    EXPECT_FALSE(Progress().HasReached("Start"));
    EXPECT_EQ(SavedProgress("Chapter9/DesertStory"), (Names{"Start"}));
    EXPECT_FALSE(SavedProgress());
    EXPECT_EQ(desert->StoryFolder(), "DesertStory");
}

TEST_F(PlayerProgressTest, TheLastReachedConditionalChoosesTheMusic) {
    // "Calm" is the default, followed by pairs of checkpoint and music. The last pair whose
    // checkpoint is reached wins: with Start and Key both reached, Start's pair stands later and
    // gives "Bright". "Missing" is not a checkpoint of this story, so its pair never applies.
    const Game::SoundtrackData hall("Hall", "Calm", {{"Key", "Tense"}, {"Start", "Bright"}, {"Missing", "Never"}});
    auto& progress = Progress();
    EXPECT_EQ(progress.GetSoundtrackPathForRoom(hall), "Calm");
    progress.ReachCheckpoint(FindNode("Start"));
    EXPECT_EQ(progress.GetSoundtrackPathForRoom(hall), "Bright");
    progress.ReachCheckpoint(FindNode("Key"));
    EXPECT_EQ(progress.GetSoundtrackPathForRoom(hall), "Bright") << "file order decides, not the order of reaching";
}

// A handler of CheckpointsReachedChange that reaches another checkpoint: the inner reach runs
// whole (save, event, analytics, achievement) before the outer one sends its analytics.
TEST_F(PlayerProgressTest, ANestedReachRunsWholeInsideTheOuterOne) {
    SetHomeFile("achievements", R"({"achievements": [
        {"name": "Opened", "steam_id": "ACH_DOOR", "checkpoint_name": "Door"},
        {"name": "Found", "steam_id": "ACH_CHEST", "checkpoint_name": "Chest"}]})");
    std::vector<std::string> trace;
    // Writes into the same trace as the event handler below, so events and achievements appear in
    // one common order. The service receives a pointer to this local, which must therefore outlive
    // the reaches that follow.
    RecordingAchiever achiever(trace);
    Game::AchievementProgressService::Instance().SetAchiever(&achiever);
    ASSERT_TRUE(MakeAnalyticsReady());

    auto& progress = Progress();
    progress.ReachCheckpoint(FindNode("Start"));
    progress.ReachCheckpoint(FindNode("Key"));
    // Start and Key were reached only to prepare. Their analytics lines are subtracted through
    // this count, and their trace entries are cleared.
    const size_t linesBefore = AnalyticsLines().size();
    trace.clear();

    auto subscription = progress.CheckpointsReachedChange.Subscribe([&](void*, const Engine::EventArgs&) {
        // The last saved name tells which reach this event belongs to, because the file keeps the
        // order of reaching.
        const auto saved = SavedProgress().value_or(Names{});
        trace.push_back("event saved=" + saved.back() +
                        " lines=" + std::to_string(AnalyticsLines().size() - linesBefore));
        // Also true during the inner event for Chest. The handler then reaches Chest once more,
        // but a checkpoint already reached raises nothing, and that ends the recursion.
        if (progress.HasReached("Door")) progress.ReachCheckpoint(FindNode("Chest"));
    });
    progress.ReachCheckpoint(FindNode("Door"));

    // Door is saved and raises its event, and the handler reaches Chest. Both events see zero new
    // lines, since analytics come after the event. Chest then sends its line and achievement
    // before control returns to Door, which sends its own.
    EXPECT_EQ(trace, (Names{"event saved=Door lines=0", "event saved=Chest lines=0", "achieve Found ACH_CHEST",
                            "achieve Opened ACH_DOOR"}));
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), linesBefore + 2);
    // The analytics lines therefore stand in the reverse of the saved order: Chest before Door
    // here, Door before Chest in the save file.
    EXPECT_EQ(lines[linesBefore].value("value", ""), "Chest");
    EXPECT_EQ(lines[linesBefore + 1].value("value", ""), "Door");
    EXPECT_EQ(lines[linesBefore + 1].value("name", ""), "checkpoint_progress_HomeStory");
    EXPECT_EQ(SavedProgress(), (Names{"Start", "Key", "Door", "Chest"}));
}

}  // namespace
