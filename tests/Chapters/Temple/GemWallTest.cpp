#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemBrick.h"
#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemBrickRoot.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"

namespace {

using Game::TempleGemBrick;
using Game::TempleGemBrickRoot;

constexpr const char* Wall = "GemWall/GemBricks/Wall/";
constexpr const char* SnakeKey = "gem wall snake";
// The shipped order is gems 3, 1, 1 and 4; the pairs flicker 0.8 s apart.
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
// bricks take presses right after the fourth pair, 3 x 0.8 s later.
TEST_F(GemWallTest, TheLevelFlickersAfterItsWaitAndTheRightGemsSolveIt) {
    EnterBefore("GemWall", "SOLVED_GEM_BRICKS", {{}, {{SnakeKey, "DONE"}}, {}});
    TapAtWorld(PositionOf(std::string(Wall) + "Bricks/Gem3"));  // too early: the bricks are off
    EXPECT_FALSE(Pressable());
    const double shown = 0.6;  // the entry fade the fixture waits for
    EXPECT_NEAR(UntilPressable() + shown, 1.5 + 3 * 0.8, 0.1);
    EXPECT_TRUE(Margin(2).WasTriggerSet("Flicker"));
    EXPECT_FLOAT_EQ(Margin(2).GetFloat("speed"), 1.5f);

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
    EXPECT_NEAR(UntilPressable() + shown, 3.5 + 3 * 0.8, 0.1);
    Press("Gem3");
    Press("Gem1");
    EXPECT_TRUE(Pressable());
    Press("Gem4");
    EXPECT_FALSE(Pressable());
    EXPECT_EQ(Get<TempleGemBrickRoot>("GemWall/GemBricks/Wall").CurrentBrickIdx(), 0);
    EXPECT_NEAR(UntilPressable(), 1.5 + 3 * 0.8, 0.1);
    for (const auto& gem : Order) Press(gem);
    EXPECT_TRUE(HasReached("SOLVED_GEM_BRICKS"));
}

}  // namespace
