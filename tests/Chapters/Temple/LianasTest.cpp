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

// Liana 1 opens leaf A and closes leaf B; liana 2 opens leaf B. Turning a leaf past its limit
// builds a reserve that must be undone before it moves back, and only that reserve lets both
// leaves stand open at once.
TEST_F(LianasTest, TheLianasOpenTheLeavesThroughTheirReserve) {
    Enter("Lianas");
    EXPECT_NEAR(Leaf("LeafA"), 10.0f, 0.01f);

    Pull("Liana1", -0.5f);  // 3 units down: A 10 + 90 -> stops at 80, B 10 - 90 -> stops at 10
    EXPECT_NEAR(Leaf("LeafA"), 80.0f, 0.05f);
    EXPECT_NEAR(Leaf("LeafB"), 10.0f, 0.05f);
    EXPECT_NEAR(PositionOf(std::string(Puzzle) + "Lianas/Liana1").y, -0.5f, 0.01f);
    EXPECT_FALSE(Liana("Liana1").IsCompleted()) << "released with leaf B shut";

    Pull("Liana1", 0.0f);  // half a unit back: the reserve of 20 degrees goes first
    EXPECT_NEAR(Leaf("LeafA"), 80.0f, 0.05f);
    Pull("Liana1", 0.5f);
    EXPECT_NEAR(Leaf("LeafA"), 70.0f, 0.05f);

    Pull("Liana2", -2.5f);  // all the way: B -50 + 150 -> 80 with a reserve of 20
    EXPECT_NEAR(Leaf("LeafB"), 80.0f, 0.05f);
    EXPECT_FALSE(Liana("Liana2").IsCompleted()) << "released with leaf A at 70";

    Pull("Liana1", 0.2f);  // A 79 (within 2 of open), B still open on its reserve
    EXPECT_TRUE(Liana("Liana1").IsCompleted());
    EXPECT_TRUE(Liana("Liana2").IsCompleted());
    EXPECT_FALSE(HasReached("OPENED_LEAVES")) << "reached when a liana comes to rest, not at the release";
    const float released = Leaf("LeafA");
    StepSeconds(0.3);  // the lianas glide up, the branches sound once, and the leaves swing open
    EXPECT_TRUE(Get<Game::TempleLianaRoot>("Lianas/LianaPuzzle/Puzzle").SoundWasPlayed());
    EXPECT_GT(Leaf("LeafA"), released + 0.3f);
    ASSERT_TRUE(StepUntil([&] { return HasReached("OPENED_LEAVES"); }));
    Step(2);
    ASSERT_NE(ShippedRoomTest::Find("Lianas/LeavesOpen"), nullptr);

    Tap("HammerPickup/HammerPickup/BellHammer");
    ASSERT_TRUE(StepUntil([&] { return Owns("BellHammer"); }));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Drags beyond a liana's heights clamp it and leave the leaves as they are.
TEST_F(LianasTest, ADragBeyondTheHeightsMovesNoLeaf) {
    Enter("Lianas");
    Pull("Liana2", 4.0f);
    EXPECT_NEAR(PositionOf(std::string(Puzzle) + "Lianas/Liana2").y, 2.5f, 0.01f);
    EXPECT_NEAR(Leaf("LeafB"), 10.0f, 0.01f);
    Pull("Liana2", 2.0f);
    EXPECT_NEAR(Leaf("LeafB"), 25.0f, 0.05f);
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
    expectColor(tint("LeafA"), gauge.closedColor, "shut at the start");

    Pull("Liana1", -0.5f);  // A open, B shut
    expectColor(tint("LeafA"), gauge.openColor, "A open");
    expectColor(tint("LeafB"), gauge.closedColor, "B shut");

    Pull("Liana1", 0.5f);  // A back to 70 of 10..80
    expectColor(tint("LeafA"), Engine::Color::Lerp(gauge.closedColor, gauge.openColor, 60.0f / 70.0f), "A nearly open");
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

}  // namespace
