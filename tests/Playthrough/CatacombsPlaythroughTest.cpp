#include "ShippedGameTest.h"

#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "tests/Playthrough/CatacombsRoad.h"

namespace {

// The Catacombs story played as a player would, from the hub to its reward, by taps and drags.
class CatacombsPlaythroughTest : public ShippedGameTest {
protected:
    static constexpr const char* Catacombs = CatacombsRoad::Catacombs;
    static constexpr const char* CatacombsStory = CatacombsRoad::CatacombsStory;
};

TEST_F(CatacombsPlaythroughTest, TheWholeStoryFromTheHubToItsRewardByTapsAndDrags) {
    // A player who has solved the Home story.
    Game::ChapterProgressService::Instance().SolveStory(Home, HomeStory);
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    ASSERT_NO_FATAL_FAILURE(CatacombsRoad(*this).FromTheHubToTheReliquary());
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved(Catacombs, CatacombsStory));
    EXPECT_NE(Find("Chapter8/Stamp"), nullptr);
    EXPECT_EQ(TextOf("Chapter8/Label/Progress"), "Progress: 100.00%");
    EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Error, ""));
    EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Warning, ""));

    // A new run resumes at the starting room of the furthest checkpoint.
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    ASSERT_NO_FATAL_FAILURE(Play(Catacombs, "CatacombsDepths"));
}

}  // namespace
