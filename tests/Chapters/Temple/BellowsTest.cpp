#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Bellows/TempleFireBellow.h"
#include "Chapters/Chapter10/Stories/TempleStory/Bellows/TempleLightTheFire.h"
#include "Engine/Core/World.h"

namespace {

using Game::TempleFireBellow;
using Game::TempleLightTheFire;

constexpr const char* Fire = "FirePlace/Bellows/Fire";

// The shipped order is right, left, low; the fire grows from 0.4 to 1.3 in steps of 0.3.
class BellowsTest : public TempleRoomTest {
protected:
    TempleLightTheFire& Root() { return Get<TempleLightTheFire>(Fire); }
    TempleFireBellow& Bellows(const std::string& name) { return Get<TempleFireBellow>(std::string(Fire) + "/BellowsSet/" + name); }
    float FireScale() { return Find(std::string(Fire) + "/Flame").GetTransform().LocalScale().x; }
    void Blow(const std::string& name) {
        Tap(std::string(Fire) + "/BellowsSet/" + name);
        ASSERT_TRUE(StepUntil([&] { return !Bellows(name).IsAnimating() && !Root().IsScaling(); }));
    }
};

TEST_F(BellowsTest, TheRightOrderGrowsTheFireAndAWrongStepShrinksItBack) {
    EnterBefore("FirePit", "LIT_FIRE");
    Blow("LeftBellows");  // wrong as a first step: nothing changes
    EXPECT_EQ(Root().CurrentBellowIndex(), 0);
    EXPECT_NEAR(FireScale(), 0.4f, 0.001f);

    Blow("RightBellows");
    Blow("LeftBellows");
    EXPECT_NEAR(FireScale(), 1.0f, 0.02f);
    Blow("RightBellows");  // wrong: back by both steps, and it does not count as a first step
    EXPECT_EQ(Root().CurrentBellowIndex(), 0);
    EXPECT_NEAR(FireScale(), 0.4f, 0.03f);

    // While one blows, no bellows takes a tap.
    Tap(std::string(Fire) + "/BellowsSet/RightBellows");
    Step(3);
    EXPECT_FALSE(Get<Engine::BoxCollider2D>(std::string(Fire) + "/BellowsSet/LowBellows").Enabled());
    ASSERT_TRUE(StepUntil([&] { return !Bellows("RightBellows").IsAnimating(); }));
    // A clip that ends while the fire still grows is lost.
    Tap(std::string(Fire) + "/BellowsSet/LeftBellows");
    ASSERT_TRUE(StepUntil([&] { return !Bellows("LeftBellows").IsAnimating(); }));
    EXPECT_TRUE(Root().IsScaling());
    EXPECT_EQ(Root().CurrentBellowIndex(), 1);
    ASSERT_TRUE(StepUntil([&] { return !Root().IsScaling(); }));

    Blow("LeftBellows");
    Tap(std::string(Fire) + "/BellowsSet/LowBellows");
    ASSERT_TRUE(StepUntil([&] { return !Bellows("LowBellows").IsAnimating(); }));
    EXPECT_FALSE(HasReached("LIT_FIRE")) << "reached when the last growth ends";
    ASSERT_TRUE(StepUntil([&] { return HasReached("LIT_FIRE"); }));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// An order shorter than the bellows is judged against itself: its one entry completes it.
TEST_F(BellowsTest, AShortOrderEndsAtItsLastEntry) {
    EnterBefore("FirePit", "LIT_FIRE");
    Root().bellowsOrder.resize(1);
    Tap(std::string(Fire) + "/BellowsSet/RightBellows");
    ASSERT_TRUE(StepUntil([&] { return HasReached("LIT_FIRE"); }));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Nothing is stored: a new visit starts from the scene's fire and the first step.
TEST_F(BellowsTest, AVisitStartsFromTheFirstStep) {
    EnterBefore("FirePit", "LIT_FIRE");
    Blow("RightBellows");
    Enter("FirePit");
    EXPECT_EQ(Root().CurrentBellowIndex(), 0);
    EXPECT_NEAR(FireScale(), 0.4f, 0.001f);
}

}  // namespace
