#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "tests/Chapters/Desert/DesertGameTestSupport.h"

namespace {

// The whole Desert story from the hub to its reward, played by the pointer alone.
class DesertPlaythroughTest : public DesertGameTest {};

TEST_F(DesertPlaythroughTest, FromTheHubToTheGoldenMaskAndAfterARestartBackInTheHall) {
    ASSERT_NO_FATAL_FAILURE(WalkFromTheHubToTheHall());
    ASSERT_NO_FATAL_FAILURE(road.FromTheHallThroughTheOasisBackToTheHall());

    // A new run on the same save folder resumes the story in the Hall.
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    ASSERT_NO_FATAL_FAILURE(road.EnterFromTheHub());
    ASSERT_EQ(ActiveScene(), "DesertHall");

    ASSERT_NO_FATAL_FAILURE(road.FromTheHallToTheMask());
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved(Desert, "DesertStory"));
    EXPECT_EQ(TextOf("Chapter9/Label/Progress"), "Progress: 100.00%");
    for (const auto& entry : world.Log().Entries()) EXPECT_LT(entry.level, Engine::LogLevel::Warning) << entry.message;
}

}  // namespace
