/*
 * Checks how solved stories are recorded across chapters, saved and read back, and how the
 * completion of a single story is computed. Solving a story also records earlier chapters, writes
 * chapter_progress.json, raises a change event and sends an analytics event for each new record.
 * The fixture reads the records both through the service and straight from disk, and
 * ResetSingletons makes the next use of the service load the file again. A test that plants its
 * own file must therefore do so before the service is first used or after a reset. The completion
 * tests add checkpoint data and reach checkpoints through the player progress service.
 */
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Json.h"
#include "GameController/Analytics/AnalyticsService.h"
#include "GameController/Analytics/LocalAnalyticsClient.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameStateTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <sstream>

using Engine::LogLevel;
using Game::ChapterProgressService;

namespace {

using Names = std::vector<std::string>;

class ChapterProgressTest : public GameStateTest {
protected:
    // The solved stories in the order they were recorded, as "chapter/story".
    static Names Recorded() {
        Names names;
        // Stories are grouped under their chapter, so the order across chapters is that of each
        // chapter's first record, not a sorted one.
        for (const auto& [chapter, stories] : ChapterProgressService::Instance().SolvedStories()) {
            for (const auto& [story, solved] : stories) names.push_back(chapter + "/" + story);
        }
        return names;
    }

    // Gives no value both when the file is missing and when its text does not parse.
    std::optional<Engine::Json> ReadProgressFile() const {
        auto text = Engine::Files::Read(SavePath("chapter_progress.json"));
        return text ? Engine::JsonText::Parse(*text) : std::nullopt;
    }

    void WriteProgressFile(const std::string& text) const {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Engine::Files::WriteAtomic(SavePath("chapter_progress.json"), text));
    }

    // Analytics made ready, so that the story-finished events are sent.
    static void MakeAnalyticsReady() {
        Game::AnalyticsService::Initialize();
        // Events sent before the check is over are dropped, so a test that counts them has to pass
        // this wait first.
        ASSERT_TRUE(Game::AnalyticsService::Instance().WaitForDependencyCheck(std::chrono::seconds(5)));
        ASSERT_TRUE(Game::AnalyticsService::Instance().Loaded());
    }

    // The "story_name" values of the story-finished events sent so far, in order.
    Names FinishedStoryEvents() const {
        Names stories;
        auto text = Engine::Files::Read(SavePath(Game::LocalAnalyticsClient::FileName));
        // No file means that no event has been sent yet, which is an empty result and not an
        // error.
        if (!text) return stories;
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);) {
            auto event = Engine::JsonText::Parse(line);
            // Lines that do not parse are skipped, and so are events of other kinds, such as
            // checkpoints and hints.
            if (event && (*event)["name"] == "chapter_progress" && (*event)["parameter"] == "story_name") {
                stories.push_back((*event)["value"].get<std::string>());
            }
        }
        return stories;
    }
};

TEST_F(ChapterProgressTest, FreshGameOpensTheFirstTwoChaptersAndWritesNothing) {
    auto& service = ChapterProgressService::Instance();
    EXPECT_EQ(service.AvailableChapters(), (Names{"Chapter7", "Chapter8"}));
    EXPECT_EQ(service.UnavailableChapters(), (Names{"Chapter9", "Chapter10"}));
    EXPECT_FALSE(service.LastUnlockedChapter().has_value());
    // The index is zero-based within the unlock order, so 1 stands for Chapter8.
    EXPECT_EQ(service.LastAvailableChapterIndex(), 1);
    EXPECT_TRUE(service.ToBeContinuedChapters().empty());
    EXPECT_FALSE(service.IsSolved("Chapter7", "HomeStory"));
    // Asking for progress must not create the file; only a change writes it.
    EXPECT_FALSE(Engine::Files::Exists(SavePath("chapter_progress.json")));
}

// Solving a story backfills the first story of every earlier chapter still unsolved, nearest
// first, and the available chapters follow the completed ones.
TEST_F(ChapterProgressTest, SolvingRecordsEarlierChaptersFirstAndOpensTheNext) {
    struct Case {
        Names solve;  // "chapter/story", solved in this order on a fresh game
        Names recorded;
        Names available;
        // Empty when no chapter of the unlock order has been solved.
        std::optional<std::string> lastUnlocked;
        int lastAvailableIndex;
    };
    // Solving only Chapter9 on a fresh game walks back through Chapter8 and Chapter7, records them
    // in that order and then adds Chapter9 itself. The three completed chapters open one more,
    // Chapter10, at index 3. Solving Chapter10 leaves the index at 3, because no chapter follows
    // it. Solving Chapter7 alone opens Chapter8, which a fresh game has open anyway.
    const std::vector<Case> cases = {
        {{"Chapter7/HomeStory"}, {"Chapter7/HomeStory"}, {"Chapter7", "Chapter8"}, "Chapter7", 1},
        {{"Chapter7/HomeStory", "Chapter8/CatacombsStory"},
         {"Chapter7/HomeStory", "Chapter8/CatacombsStory"},
         {"Chapter7", "Chapter8", "Chapter9"},
         "Chapter8",
         2},
        {{"Chapter9/DesertStory"},
         {"Chapter8/CatacombsStory", "Chapter7/HomeStory", "Chapter9/DesertStory"},
         {"Chapter7", "Chapter8", "Chapter9", "Chapter10"},
         "Chapter9",
         3},
        {{"Chapter10/TempleStory"},
         {"Chapter9/DesertStory", "Chapter8/CatacombsStory", "Chapter7/HomeStory", "Chapter10/TempleStory"},
         {"Chapter7", "Chapter8", "Chapter9", "Chapter10"},
         "Chapter10",
         3},
        // A chapter outside the unlock order records only itself.
        {{"Chapter99/LostStory"}, {"Chapter99/LostStory"}, {"Chapter7", "Chapter8"}, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.solve.back());
        // Gives each case a fresh game within one test. The calls stay paired: the first TearDown
        // answers the framework's own SetUp, and the framework's final TearDown answers the last
        // SetUp here.
        TearDown();
        SetUp();
        // Fetched anew in each round, because a reference from the previous round would point to a
        // destroyed service.
        auto& service = ChapterProgressService::Instance();
        for (const auto& path : c.solve) {
            const auto slash = path.find('/');
            service.SolveStory(path.substr(0, slash), path.substr(slash + 1));
        }
        EXPECT_EQ(Recorded(), c.recorded);
        EXPECT_EQ(service.AvailableChapters(), c.available);
        EXPECT_EQ(service.LastUnlockedChapter(), c.lastUnlocked);
        EXPECT_EQ(service.LastAvailableChapterIndex(), c.lastAvailableIndex);

        // What is on disk reads back as the same records.
        ResetSingletons();
        // Recorded fetches the service itself; the reference taken above must not be used after
        // the reset.
        EXPECT_EQ(Recorded(), c.recorded);
    }
}

TEST_F(ChapterProgressTest, FileHoldsOneChapterPerSolvedStoryInOrder) {
    ChapterProgressService::Instance().SolveStory("Chapter8", "CatacombsStory");
    const auto file = ReadProgressFile();
    ASSERT_TRUE(file.has_value());
    // Comparing parsed JSON ignores whitespace and key order, but the order of the array entries
    // counts, so Chapter7 has to come before Chapter8.
    const Engine::Json expected = Engine::Json::parse(R"({"reachedChapters": [
        {"name": "Chapter7", "solvedStories": [{"name": "HomeStory"}]},
        {"name": "Chapter8", "solvedStories": [{"name": "CatacombsStory"}]}]})");
    EXPECT_EQ(*file, expected);
}

TEST_F(ChapterProgressTest, SolvingTwiceRecordsOnceButRaisesTheEventEachTime) {
    // Must come before the first solve, or the events of the backfilled stories would be lost.
    MakeAnalyticsReady();
    auto& service = ChapterProgressService::Instance();
    int raised = 0;
    auto subscription = service.SolvedStoriesChanged.Subscribe([&](void* sender, const Engine::EventArgs&) {
        EXPECT_EQ(sender, &service);
        ++raised;
    });

    service.SolveStory("Chapter9", "DesertStory");
    // One call records three stories but raises the event once.
    EXPECT_EQ(raised, 1);
    // Analytics gets one event per new record, in recording order, backfilled stories included.
    EXPECT_EQ(FinishedStoryEvents(), (Names{"CatacombsStory", "HomeStory", "DesertStory"}));
    const auto before = ReadProgressFile();

    service.SolveStory("Chapter9", "DesertStory");
    EXPECT_EQ(raised, 2);
    // The repeated solve raises the change event again but records nothing new, so no further
    // analytics event is sent and the file stays the same.
    EXPECT_EQ(FinishedStoryEvents().size(), 3u);
    EXPECT_EQ(ReadProgressFile(), before);
}

TEST_F(ChapterProgressTest, AFileThatSkipsChaptersIsReadAsItIs) {
    WriteProgressFile(R"({"reachedChapters": [
        {"name": "Chapter8", "solvedStories": [{"name": "CatacombsStory"}]},
        {"name": "Chapter42", "solvedStories": [{"name": "SideStory"}]}]})");
    auto& service = ChapterProgressService::Instance();
    // Chapter7 is neither added nor listed, since loading does not backfill. Chapter8 is listed as
    // completed and Chapter9 as the one it opens.
    EXPECT_EQ(service.AvailableChapters(), (Names{"Chapter8", "Chapter9"}));
    // Chapter42 comes later in the file but is not part of the unlock order, so it does not count
    // as the last unlocked chapter.
    EXPECT_EQ(service.LastUnlockedChapter(), "Chapter8");

    // Unknown names stay and are written back unchanged with the next record.
    service.SolveStory("Chapter7", "HomeStory");
    // A new record goes to the end, even when its chapter comes earlier in the unlock order.
    EXPECT_EQ(Recorded(), (Names{"Chapter8/CatacombsStory", "Chapter42/SideStory", "Chapter7/HomeStory"}));
    ResetSingletons();
    EXPECT_EQ(Recorded(), (Names{"Chapter8/CatacombsStory", "Chapter42/SideStory", "Chapter7/HomeStory"}));
}

TEST_F(ChapterProgressTest, RepeatedRecordsAreKeptOnceAndABrokenFileReadsAsNoProgress) {
    // Covers a story repeated within one chapter, a chapter listed twice and an entry without a
    // name; all of it comes down to a single record.
    WriteProgressFile(R"({"reachedChapters": [
        {"name": "Chapter7", "solvedStories": [{"name": "HomeStory"}, {"name": "HomeStory"}]},
        {"name": "Chapter7", "solvedStories": [{"name": "HomeStory"}, {"nom": "x"}]}]})");
    EXPECT_EQ(Recorded(), (Names{"Chapter7/HomeStory"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "listed twice"));

    ResetSingletons();
    // Text cut off in the middle of a key, as an interrupted write could leave it. It is planted
    // after the reset, so the next use of the service loads it.
    WriteProgressFile(R"({"reachedChapters": [{"name": "Chapter7", "solvedSt)");
    EXPECT_TRUE(Recorded().empty());
    EXPECT_TRUE(Engine::Files::Exists(SavePath("chapter_progress.json.corrupt")));
    // After a broken file, progress can be recorded and saved again under the normal name.
    ChapterProgressService::Instance().SolveStory("Chapter7", "HomeStory");
    ResetSingletons();
    EXPECT_EQ(Recorded(), (Names{"Chapter7/HomeStory"}));
}

TEST_F(ChapterProgressTest, ClearFileLeavesAnEmptyList) {
    auto& service = ChapterProgressService::Instance();
    service.SolveStory("Chapter8", "CatacombsStory");
    service.ClearFile();
    EXPECT_TRUE(Recorded().empty());
    // Clearing keeps the file and writes an empty array into it instead of deleting it.
    EXPECT_EQ(*ReadProgressFile(), Engine::Json::parse(R"({"reachedChapters": []})"));
}

class StoryCompletionTest : public ChapterProgressTest {
protected:
    void SetUp() override {
        ChapterProgressTest::SetUp();
        // End points D and C; C needs B, B needs A; E is needed only by B.
        SetDataFile("Data/Chapter7/HomeStory/checkpoints", R"({"checkpoints": [
            {"name": "A", "required": []},
            {"name": "B", "required": ["A", "E"]},
            {"name": "C", "required": ["B"]},
            {"name": "D", "required": []},
            {"name": "E", "required": []}]})");
        // A story with no checkpoints at all, for the case where the total is zero.
        SetDataFile("Data/Chapter8/CatacombsStory/checkpoints", R"({"checkpoints": []})");
    }

    // Reaching does not ask whether the required checkpoints were reached, so a test can reach B
    // while E is still open.
    void Reach(const std::string& name) {
        auto* checkpoints = Game::CheckpointServiceProvider::Instance().GetInstance("Chapter7", "HomeStory");
        auto* progress = Game::PlayerProgressServiceProvider::Instance().GetInstance("Chapter7", "HomeStory");
        progress->ReachCheckpoint(checkpoints->Find(name));
    }

    static float HomeProgress() {
        return ChapterProgressService::Instance().StoryCompletionProgress("Chapter7", "HomeStory");
    }
};

TEST_F(StoryCompletionTest, CountsTheUnreachedCheckpointsAboveTheReachedOnes) {
    auto& service = ChapterProgressService::Instance();
    EXPECT_FLOAT_EQ(HomeProgress(), 0.0f);
    EXPECT_FLOAT_EQ(service.GetCheckpointCount("Chapter7", "HomeStory"), 5.0f);

    Reach("A");
    Reach("D");
    // Starting at end points C and D, the unreached checkpoints are C, B and E. Three of five are
    // open, which gives 0.4.
    EXPECT_FLOAT_EQ(HomeProgress(), 1.0f - 3.0f / 5.0f);
    EXPECT_FLOAT_EQ(service.GetReachedCheckpointCount("Chapter7", "HomeStory"), 2.0f);

    // Once B is reached, E (needed only by B) is no longer counted, though never reached.
    Reach("B");
    // The walk down from C stops at B, which is reached, so only C is still open: 1 - 1/5 = 0.8.
    // The plain share of reached checkpoints, A, B and D, would be 0.6.
    EXPECT_FLOAT_EQ(HomeProgress(), 1.0f - 1.0f / 5.0f);
    Reach("C");
    // Both end points are reached, so nothing is left to count and the story is complete although
    // E never was reached.
    EXPECT_FLOAT_EQ(HomeProgress(), 1.0f);
}

TEST_F(StoryCompletionTest, ReachingEveryEndPointCompletesTheStory) {
    // Replaces the fixture's data before this test first asks for the story's services, which is
    // when it gets loaded.
    SetDataFile("Data/Chapter7/HomeStory/checkpoints", R"({"checkpoints": [
        {"name": "Key", "required": []},
        {"name": "Door", "required": ["Key"]}]})");
    auto* progress = Game::PlayerProgressServiceProvider::Instance().GetInstance("Chapter7", "HomeStory");
    auto* checkpoints = Game::CheckpointServiceProvider::Instance().GetInstance("Chapter7", "HomeStory");
    // Door is the only end point. Reaching it stops the walk at once, so Key is not counted and
    // the result is 1 - 0/2 = 1.
    progress->ReachCheckpoint(checkpoints->Find("Door"));
    EXPECT_FLOAT_EQ(HomeProgress(), 1.0f);
}

TEST_F(StoryCompletionTest, AStoryWithoutCheckpointsOrUnknownIsAtZero) {
    auto& service = ChapterProgressService::Instance();
    const float empty = service.StoryCompletionProgress("Chapter8", "CatacombsStory");
    // Dividing zero open checkpoints by a total of zero would give NaN as a float, so an empty
    // story needs its own answer.
    EXPECT_FALSE(std::isnan(empty));
    EXPECT_FLOAT_EQ(empty, 0.0f);

    // Drops earlier messages, so that the error found below comes from the call with the unknown
    // story.
    log.Clear();
    EXPECT_FLOAT_EQ(service.StoryCompletionProgress("Chapter7", "NoSuchStory"), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchStory"));
}

}  // namespace
