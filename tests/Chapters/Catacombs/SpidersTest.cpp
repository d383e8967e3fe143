#include "tests/Chapters/Catacombs/CatacombsRoomTest.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Spiders/SpiderBehaviours.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Spiders/SpiderMotherBehaviour.h"
#include "Engine/Render/LineRenderer.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"

#include <cmath>

namespace {

using MotherState = Game::SpiderMotherBehaviour::SpiderMotherState;

class SpidersTest : public CatacombsRoomTest {
protected:
    static constexpr const char* Dropped = "catacombs mother spider dropped";
    static constexpr const char* Climbed = "catacombs mother spider climbed";
    // Chords of the web: -2, -0.5, 1 and 2.5; the spiders sing on 2, 1, 3 and 1.
    static constexpr float ChordY[] = {-2, -0.5f, 1, 2.5f};
    // The mother's heights, and where 0.4 of her 1.5 s move (the entry fade) leaves her.
    static constexpr float TopY = 6.8f;
    static constexpr float DownY = -0.6f;
    static constexpr float AfterFadeDown = TopY + (DownY - TopY) * 0.4f;
    static constexpr float AfterFadeUp = DownY + (TopY - DownY) * 0.4f;

    static std::string Key(int spider) { return "catacombs spider chord " + std::to_string(spider); }
    static std::string Path(int spider) { return "SpiderWeb/SpiderWebPuzzle/Spider " + std::to_string(spider); }
    Game::SpiderBehaviour& Spider(int spider) { return Component<Game::SpiderBehaviour>(Path(spider)); }
    float SpiderY(int spider) { return Object(Path(spider)).GetTransform().Position().y; }
    Game::SpiderMotherBehaviour& Mother() { return Component<Game::SpiderMotherBehaviour>("MotherSpider"); }
    float MotherY() { return Object("MotherSpider").GetTransform().Position().y; }
    void TapSpider(int spider, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Tap(Path(spider));
            StepSeconds(0.6);
        }
    }
};

TEST_F(SpidersTest, TheSpidersOnTheirChordsSolveTheWebAndTheMotherDropsAndClimbsOnce) {
    Enter("SpiderWeb", {{"LIT_CANDLES"}, {{Key(3), "3"}}});
    EXPECT_NEAR(SpiderY(1), ChordY[0], 1e-4);
    EXPECT_NEAR(SpiderY(3), ChordY[3], 1e-4);
    EXPECT_EQ(Mother().State(), MotherState::UP);

    // Two spiders move at once; a tap on a moving one is dropped.
    Tap(Path(1));
    Tap(Path(2));
    Tap(Path(1));
    EXPECT_TRUE(Spider(1).IsMoving());
    EXPECT_TRUE(Spider(2).IsMoving());
    EXPECT_EQ(Stored(Key(1)), "1");
    StepSeconds(0.6);
    EXPECT_NEAR(SpiderY(1), ChordY[1], 1e-4);
    EXPECT_TRUE(Triggered(Path(1), "ShowNote"));
    // The thread follows the spider and stays at its anchor's x.
    const auto& thread = Component<Engine::LineRenderer>(Path(1) + "/Thread");
    EXPECT_NEAR(thread.GetPosition(1).y, ChordY[1], 1e-4);
    EXPECT_NEAR(thread.GetPosition(0).x, thread.GetPosition(1).x, 1e-4);

    // From the top chord a spider wraps to the bottom one.
    TapSpider(3);
    EXPECT_EQ(Stored(Key(3)), "0");
    EXPECT_NEAR(SpiderY(3), ChordY[0], 1e-4);
    TapSpider(3, 3);
    TapSpider(1);
    EXPECT_FALSE(Reached("SOLVED_SPIDERS"));
    TapSpider(4);
    EXPECT_TRUE(Reached("SOLVED_SPIDERS"));

    // The spiders climb to their height and swing between their bounds for good.
    StepSeconds(3);
    float low = 10, high = -10;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        low = std::min(low, SpiderY(2));
        high = std::max(high, SpiderY(2));
    }
    EXPECT_GE(low, 2.6f - 1e-3f);
    EXPECT_LE(high, 3.4f + 1e-3f);
    EXPECT_GT(high - low, 0.5f);
    // Taps now tell the story and move nothing.
    Tap(Path(2));
    EXPECT_TRUE(Component<Game::StaticStoryText>("SpiderWebPuzzle").IsDisplaying());
    EXPECT_EQ(Stored(Key(2)), "1");

    // The mother dropped with the key meanwhile.
    EXPECT_EQ(Mother().State(), MotherState::DOWN);
    EXPECT_EQ(Stored(Dropped), "Dropped");
    EXPECT_NEAR(MotherY(), DownY, 1e-4);
    StepSeconds(2);
    Tap("MotherSpider/SpiderKeySpot/PickupSpiderKey/SpiderKey");
    ASSERT_TRUE(StepUntil([] { return Reached("PICKED_UP_SPIDER_KEY"); }));
    EXPECT_EQ(Mother().State(), MotherState::CLIMBING);
    ASSERT_TRUE(StepUntil([&] { return Mother().State() == MotherState::DONE; }));
    EXPECT_EQ(Stored(Climbed), "Climbed");
    EXPECT_NEAR(MotherY(), TopY, 1e-4);
}

// Each of the mother's moves plays until its marker is stored: one cut short by leaving plays
// again from its start, one stored shows its end at once.
TEST_F(SpidersTest, TheMothersMarkersAreKeptAcrossAReload) {
    Enter("SpiderWeb", {{"SOLVED_SPIDERS"}});
    EXPECT_EQ(Mother().State(), MotherState::DROPPING);
    EXPECT_NEAR(MotherY(), AfterFadeDown, 0.1f);
    StepSeconds(0.5);
    EXPECT_LT(MotherY(), AfterFadeDown - 1.0f);
    Reload("SpiderWeb");
    EXPECT_EQ(Mother().State(), MotherState::DROPPING);
    EXPECT_NEAR(MotherY(), AfterFadeDown, 0.1f);
    ASSERT_TRUE(StepUntil([&] { return Mother().State() == MotherState::DOWN; }));
    Reload("SpiderWeb");
    EXPECT_EQ(Mother().State(), MotherState::DOWN);
    EXPECT_NEAR(MotherY(), DownY, 1e-4);

    Enter("SpiderWeb", {{"PICKED_UP_SPIDER_KEY"}});
    EXPECT_EQ(Mother().State(), MotherState::CLIMBING);
    EXPECT_NEAR(MotherY(), AfterFadeUp, 0.1f);
    ASSERT_TRUE(StepUntil([&] { return Mother().State() == MotherState::DONE; }));
    Reload("SpiderWeb");
    EXPECT_EQ(Mother().State(), MotherState::DONE);
    EXPECT_NEAR(MotherY(), TopY, 1e-4);
    // Solved earlier, the spiders swing at their height from the start.
    EXPECT_TRUE(Spider(1).IsSolvedAnimationRunning());
    EXPECT_NEAR(SpiderY(1), 3.0f, 0.45f);
    ExpectNoWarnings();
}

TEST_F(SpidersTest, InTheDarkTheSpidersHide) {
    Enter("SpiderWeb");
    EXPECT_NE(Find("SpiderWeb/SpidersHiding"), nullptr);
    EXPECT_EQ(Find("SpiderWeb/SpiderWebPuzzle"), nullptr);
    EXPECT_EQ(Mother().State(), MotherState::UP);
    ExpectNoWarnings();
}

// A stored chord that is no number or that the web lacks starts the spider on its starting
// chord (empty: without a warning); a swing without height holds at its bottom.
TEST_F(SpidersTest, UnreadableChordsAndAFlatSwingAreMended) {
    Enter("SpiderWeb", {{"LIT_CANDLES"}, {{Key(1), "high"}, {Key(2), "7"}, {Key(3), ""}, {Key(4), "1"}}});
    EXPECT_NEAR(SpiderY(1), ChordY[0], 1e-4);
    EXPECT_NEAR(SpiderY(2), ChordY[0], 1e-4);
    EXPECT_NEAR(SpiderY(3), ChordY[0], 1e-4);
    EXPECT_NEAR(SpiderY(4), ChordY[1], 1e-4);
    EXPECT_TRUE(Warned("\"high\""));
    EXPECT_TRUE(Warned("\"7\" of \"catacombs spider chord 2\""));

    auto& data = Spider(4).data;
    data.TopOscillation = data.BottomOscillation;
    TapSpider(1, 2);
    TapSpider(2);
    TapSpider(3, 3);
    ASSERT_TRUE(Reached("SOLVED_SPIDERS"));
    StepSeconds(3);
    EXPECT_FALSE(std::isnan(SpiderY(4)));
    EXPECT_NEAR(SpiderY(4), data.BottomOscillation, 1e-4);
}

}  // namespace
