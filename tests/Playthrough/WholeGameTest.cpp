#include "ShippedGameTest.h"

#include "Framework/ChapterSelection/ChapterWidgetBehaviour.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "tests/Playthrough/CatacombsRoad.h"
#include "tests/Playthrough/DesertRoad.h"
#include "tests/Playthrough/HomeRoad.h"
#include "tests/Playthrough/TempleRoad.h"

#include <string>

namespace {

// The four stories played in the hub's order from an empty save folder, each opened by the one
// before, on the stories' own roads.
class WholeGameTest : public ShippedGameTest {
protected:
    bool Unlocked(const std::string& chapter) const {
        Engine::GameObject* picture = Find(chapter);
        auto* widget = picture ? picture->GetComponent<Game::ChapterWidgetBehaviour>() : nullptr;
        EXPECT_NE(widget, nullptr) << chapter;
        return widget && widget->IsUnlocked();
    }
    void ExpectSolved(const std::string& chapter, const std::string& story) const {
        EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved(chapter, story)) << story;
        EXPECT_EQ(TextOf(chapter + "/Label/Progress"), "Progress: 100.00%") << story;
    }
};

TEST_F(WholeGameTest, TheFourStoriesInTheHubsOrderFromAnEmptySaveFolder) {
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    // The first two chapters are open from the start, each later one once the one before is solved.
    EXPECT_TRUE(Unlocked(CatacombsRoad::Catacombs));
    EXPECT_FALSE(Unlocked(DesertRoad::Desert));

    ASSERT_NO_FATAL_FAILURE(HomeRoad(*this).FromTheHubToTheAlbum());
    ExpectSolved(Home, HomeStory);
    EXPECT_FALSE(Unlocked(DesertRoad::Desert));

    ASSERT_NO_FATAL_FAILURE(CatacombsRoad(*this).FromTheHubToTheReliquary());
    ExpectSolved(CatacombsRoad::Catacombs, CatacombsRoad::CatacombsStory);
    EXPECT_TRUE(Unlocked(DesertRoad::Desert));
    EXPECT_FALSE(Unlocked(TempleRoad::Temple));

    ASSERT_NO_FATAL_FAILURE(DesertRoad(*this).FromTheHubToTheMask());
    ExpectSolved(DesertRoad::Desert, "DesertStory");
    EXPECT_TRUE(Unlocked(TempleRoad::Temple));

    ASSERT_NO_FATAL_FAILURE(TempleRoad(*this).FromTheHub());
    ExpectSolved(TempleRoad::Temple, TempleRoad::TempleStory);
    EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Error, ""));
}

}  // namespace
