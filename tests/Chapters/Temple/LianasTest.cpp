#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Lianas/TempleLeafTint.h"
#include "Chapters/Chapter10/Stories/TempleStory/Lianas/TempleLiana.h"
#include "Chapters/Chapter10/Stories/TempleStory/Lianas/TempleLianaRoot.h"
#include "Engine/Core/World.h"
#include "Engine/Render/SpriteRenderer.h"

namespace {

using Game::TempleLeaf;
using Game::TempleLiana;

constexpr const char* Puzzle = "Lianas/LianaPuzzle/Puzzle/";

class LianasTest : public TempleRoomTest {
protected:
    float Leaf(const std::string& name) { return Get<TempleLeaf>(std::string(Puzzle) + "Leaves/" + name).Rotation(); }
    TempleLiana& Liana(const std::string& name) { return Get<TempleLiana>(std::string(Puzzle) + "Lianas/" + name); }
    // Drags the liana from where it hangs to the height, in small steps.
    void Pull(const std::string& name, float y) {
        const auto at = PositionOf(std::string(Puzzle) + "Lianas/" + name);
        Drag(std::string(Puzzle) + "Lianas/" + name, Engine::Vector3{at.x, y, 0}, 12);
    }
};

// Each liana opens its own leaf at 30 degrees per unit and closes the other at 12.5; both leaves
// start half open at 45. Turning a leaf past its limit builds a reserve that must be undone before
// it moves back; both leaves stand open once both lianas are pulled far enough.
TEST_F(LianasTest, TheLianasOpenTheLeavesThroughTheirReserve) {
    Enter("Lianas");
    EXPECT_NEAR(Leaf("LeafA"), 45.0f, 0.01f);
    EXPECT_NEAR(Leaf("LeafB"), 45.0f, 0.01f);

    Pull("Liana1", -0.4f);  // 2.9 units down: A 45 + 87 -> stops at 80, B 45 - 36.25 -> stops at 10
    EXPECT_NEAR(Leaf("LeafA"), 80.0f, 0.05f);
    EXPECT_NEAR(Leaf("LeafB"), 10.0f, 0.05f);
    EXPECT_NEAR(PositionOf(std::string(Puzzle) + "Lianas/Liana1").y, -0.4f, 0.01f);
    EXPECT_FALSE(Liana("Liana1").IsCompleted()) << "released with leaf B shut";

    Pull("Liana1", 0.6f);  // a unit back: A's reserve of 52 degrees goes first
    EXPECT_NEAR(Leaf("LeafA"), 80.0f, 0.05f);
    EXPECT_NEAR(Leaf("LeafB"), 21.25f, 0.05f);
    Pull("Liana1", 1.6f);
    EXPECT_NEAR(Leaf("LeafA"), 72.0f, 0.05f);

    Pull("Liana2", -0.4f);  // 2.9 units: B 33.75 + 87 -> 80 with a reserve, A 72 - 36.25
    EXPECT_NEAR(Leaf("LeafB"), 80.0f, 0.05f);
    EXPECT_NEAR(Leaf("LeafA"), 35.75f, 0.05f);
    EXPECT_FALSE(Liana("Liana2").IsCompleted()) << "released with leaf A nearly shut";

    Pull("Liana1", -0.4f);  // A 35.75 + 60 -> 80, B 120.75 - 25 -> still open on its reserve
    EXPECT_TRUE(Liana("Liana1").IsCompleted());
    EXPECT_TRUE(Liana("Liana2").IsCompleted());
    EXPECT_FALSE(HasReached("OPENED_LEAVES")) << "reached when a liana comes to rest, not at the release";
    StepSeconds(0.3);  // the lianas glide up, the branches sound once, and the leaves swing open
    EXPECT_TRUE(Get<Game::TempleLianaRoot>("Lianas/LianaPuzzle/Puzzle").SoundWasPlayed());
    ASSERT_TRUE(StepUntil([&] { return HasReached("OPENED_LEAVES"); }));
    Step(2);
    ASSERT_NE(ShippedRoomTest::Find("Lianas/LeavesOpen"), nullptr);

    Tap("HammerPickup/HammerPickup/BellHammer");
    ASSERT_TRUE(StepUntil([&] { return Owns("BellHammer"); }));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Whichever liana is pulled down first, the other still turns its own leaf from its first short
// pull.
TEST_F(LianasTest, EachLianaTurnsItsLeafFromTheFirstPullInEitherOrder) {
    const struct {
        const char* first;
        const char* second;
        const char* secondsLeaf;
    } orders[] = {{"Liana1", "Liana2", "LeafB"}, {"Liana2", "Liana1", "LeafA"}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.first);
        Enter("Lianas");
        Pull(order.first, -0.4f);
        const float before = Leaf(order.secondsLeaf);
        Pull(order.second, 2.3f);  // a fifth of a unit
        EXPECT_GT(Leaf(order.secondsLeaf), before + 2.0f);
    }
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Drags beyond a liana's heights clamp it and leave the leaves as they are.
TEST_F(LianasTest, ADragBeyondTheHeightsMovesNoLeaf) {
    Enter("Lianas");
    Pull("Liana2", 4.0f);
    EXPECT_NEAR(PositionOf(std::string(Puzzle) + "Lianas/Liana2").y, 2.5f, 0.01f);
    EXPECT_NEAR(Leaf("LeafB"), 45.0f, 0.01f);
    Pull("Liana2", 2.0f);
    EXPECT_NEAR(Leaf("LeafB"), 60.0f, 0.05f);
    EXPECT_NEAR(Leaf("LeafA"), 38.75f, 0.05f);
    Pull("Liana2", -3.0f);
    EXPECT_NEAR(PositionOf(std::string(Puzzle) + "Lianas/Liana2").y, -0.5f, 0.01f);
}

// Each blade's tint shows how near its leaf stands to open: withered while shut, fresh once open,
// in between on the way, whatever history of pulls brought it there.
TEST_F(LianasTest, TheBladesTintShowsHowNearEachLeafIsToOpen) {
    Enter("Lianas");
    const auto tint = [&](const std::string& leaf) {
        Step();
        return Get<Engine::SpriteRenderer>(std::string(Puzzle) + "Leaves/" + leaf + "/Pivot/Blade").GetColor();
    };
    const auto& gauge = Get<Game::TempleLeafTint>(std::string(Puzzle) + "Leaves/LeafA");
    const auto expectColor = [](const Engine::Color& actual, const Engine::Color& expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 0.01f) << what;
        EXPECT_NEAR(actual.g, expected.g, 0.01f) << what;
        EXPECT_NEAR(actual.b, expected.b, 0.01f) << what;
    };
    expectColor(tint("LeafA"), Engine::Color::Lerp(gauge.closedColor, gauge.openColor, 0.5f), "half open at the start");

    Pull("Liana1", -0.4f);  // A open, B shut
    expectColor(tint("LeafA"), gauge.openColor, "A open");
    expectColor(tint("LeafB"), gauge.closedColor, "B shut");

    Pull("Liana1", 1.6f);  // A back to 72 of 10..80
    expectColor(tint("LeafA"), Engine::Color::Lerp(gauge.closedColor, gauge.openColor, 62.0f / 70.0f), "A nearly open");
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

}  // namespace
