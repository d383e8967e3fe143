#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemBrick.h"
#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemBrickRoot.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"
#include "Engine/Render/SpriteRenderer.h"

namespace {

using Game::TempleGemBrick;
using Game::TempleGemBrickRoot;

constexpr const char* Wall = "GemWall/GemBricks/Wall/";
constexpr const char* SnakeKey = "gem wall snake";
// The shipped order is gems 3, 1, 1 and 4; the pairs flash 1.2 s apart.
const std::vector<std::string> Order = {"Gem3", "Gem1", "Gem1", "Gem4"};

class GemWallTest : public TempleRoomTest {
protected:
    TempleGemBrick& Gem(const std::string& name) { return Get<TempleGemBrick>(std::string(Wall) + "Bricks/" + name); }
    bool Pressable() { return Gem("Gem1").ColliderEnabled(); }
    Engine::Animator& Margin(int n) { return Get<Engine::Animator>(std::string(Wall) + "Margins/Margin" + std::to_string(n)); }
    // Seconds from now until the bricks take presses.
    double UntilPressable() {
        double waited = 0;
        while (!Pressable() && waited < 10) {
            Step();
            waited += world.FrameTime();
        }
        return waited;
    }
    void Press(const std::string& name) {
        TapAtWorld(PositionOf(std::string(Wall) + "Bricks/" + name));
        ASSERT_TRUE(StepUntil([&] { return !Get<Engine::Animator>(std::string(Wall) + "Bricks/" + name).IsInState("Pressing"); }));
        Step();
    }
};

// With the snake's marker stored the first sequence starts 1.5 s after the wall is shown; the
// bricks take presses right after the fourth pair, 3 x 1.2 s later.
TEST_F(GemWallTest, TheLevelFlickersAfterItsWaitAndTheRightGemsSolveIt) {
    EnterBefore("GemWall", "SOLVED_GEM_BRICKS", {{}, {{SnakeKey, "DONE"}}, {}});
    TapAtWorld(PositionOf(std::string(Wall) + "Bricks/Gem3"));  // too early: the bricks are off
    EXPECT_FALSE(Pressable());
    const double shown = 0.6;  // the entry fade the fixture waits for
    EXPECT_NEAR(UntilPressable() + shown, 1.5 + 3 * 1.2, 0.1);
    EXPECT_TRUE(Margin(2).WasTriggerSet("Flicker"));
    EXPECT_FLOAT_EQ(Margin(2).GetFloat("speed"), 1.0f);

    for (size_t i = 0; i < Order.size(); ++i) {
        ASSERT_TRUE(Pressable()) << i;
        Press(Order[i]);
    }
    EXPECT_TRUE(HasReached("SOLVED_GEM_BRICKS"));
    Step(2);
    EXPECT_NE(ShippedRoomTest::Find("GemWall/GemWallSolved"), nullptr);
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Without the snake's marker the wait is 3.5 s; a wrong gem (here the second press of gem 1
// missing) replays the whole sequence, with the short wait now that the snake has moved, and the
// order starts again.
TEST_F(GemWallTest, TheLongerWaitAndAWrongGem) {
    EnterBefore("GemWall", "SOLVED_GEM_BRICKS");
    const double shown = 0.6;
    EXPECT_NEAR(UntilPressable() + shown, 3.5 + 3 * 1.2, 0.1);
    Press("Gem3");
    Press("Gem1");
    EXPECT_TRUE(Pressable());
    Press("Gem4");
    EXPECT_FALSE(Pressable());
    EXPECT_EQ(Get<TempleGemBrickRoot>("GemWall/GemBricks/Wall").CurrentBrickIdx(), 0);
    EXPECT_NEAR(UntilPressable(), 1.5 + 3 * 1.2, 0.1);
    for (const auto& gem : Order) Press(gem);
    EXPECT_TRUE(HasReached("SOLVED_GEM_BRICKS"));
}

// A flash lights the post's glow fully for a good half second; the eye beside the wall plays the
// whole sequence again, and re-arms only once it is over.
TEST_F(GemWallTest, TheFlashesAreBrightAndTheEyeReplaysThem) {
    EnterBefore("GemWall", "SOLVED_GEM_BRICKS", {{}, {{SnakeKey, "DONE"}}, {}});
    const auto glow = [&](int n) {
        return Get<Engine::SpriteRenderer>(std::string(Wall) + "Margins/Margin" + std::to_string(n) + "/Glow").GetColor().a;
    };
    EXPECT_FLOAT_EQ(glow(2), 0.0f);
    ASSERT_TRUE(StepUntil([&] { return glow(2) > 0.99f; }));
    StepSeconds(0.4);
    EXPECT_GT(glow(2), 0.99f) << "still lit";
    EXPECT_GT(glow(3), 0.99f) << "its pair lights with it";
    EXPECT_LT(glow(0), 0.01f);
    UntilPressable();
    StepSeconds(1.0);
    EXPECT_LT(glow(3), 0.01f) << "dark again after the sequence";

    Tap("GemWall/GemBricks/Wall");
    int rises = 0;
    bool lit = false;
    bool fourthPair = false;
    for (double waited = 0; waited < 7; waited += world.FrameTime()) {
        Step();
        if (waited < 1.0 && waited + world.FrameTime() >= 1.0) Tap("GemWall/GemBricks/Wall");  // ignored
        const bool now = glow(2) > 0.5f;
        if (now && !lit) ++rises;
        lit = now;
        fourthPair = fourthPair || glow(4) > 0.99f;
    }
    EXPECT_EQ(rises, 1) << "the eye replays the lights once";
    EXPECT_TRUE(fourthPair);
    for (const auto& gem : Order) Press(gem);
    EXPECT_TRUE(HasReached("SOLVED_GEM_BRICKS"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

}  // namespace
