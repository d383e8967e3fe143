#include "ShippedGameTest.h"

#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "tests/Playthrough/TempleRoad.h"

namespace {

// The Temple story played as a player would, from the hub to its reward by taps and drags.
class TemplePlaythroughTest : public ShippedGameTest {
protected:
    static constexpr const char* Temple = TempleRoad::Temple;
};

TEST_F(TemplePlaythroughTest, FromTheHubToTheStatuesEmeraldByTapsAndDragsThenResumedAtTheAltar) {
    // A player who has solved the three earlier stories; the Temple story has no save.
    for (const auto& [chapter, story] : {std::pair{"Chapter7", "HomeStory"}, std::pair{"Chapter8", "CatacombsStory"},
                                         std::pair{"Chapter9", "DesertStory"}}) {
        Game::ChapterProgressService::Instance().SolveStory(chapter, story);
    }
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    EXPECT_EQ(TextOf("Chapter10/Label/Progress"), "Progress: 0.00%");
    ASSERT_NO_FATAL_FAILURE(TempleRoad(*this).FromTheHub());
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved(Temple, TempleRoad::TempleStory));
    EXPECT_NE(Find("Chapter10/Stamp"), nullptr);
    EXPECT_EQ(TextOf("Chapter10/Label/Progress"), "Progress: 100.00%");
    for (const auto& entry : world.Log().Entries()) EXPECT_LT(entry.level, Engine::LogLevel::Warning) << entry.message;

    // A new run on the same save folder resumes the story at the altar, where it ended.
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    EXPECT_EQ(TextOf("Chapter10/Label/Progress"), "Progress: 100.00%");
    ASSERT_NO_FATAL_FAILURE(Play(Temple, "TempleAltar"));
    EXPECT_TRUE(Game::PlayerProgressServiceProvider::Instance().GetInstance(Temple, TempleRoad::TempleStory)->HasReached("TEMPLE_STORY_FINISHED"));
}

}  // namespace
