/*
 * Checks the brick-shooting puzzle twice over: first its rules as plain functions, then the room
 * itself played through taps. The room tests seed a save, wait for the sliding bow to reach a
 * height and tap, so the moment of the tap is the only aim. A shot runs until no arrow moves, and
 * its result is read from the stored level, the arrows left in the world and the position of the
 * level strip. When a shot completes or fails a level, the outcome clip has to end before those
 * are read.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Bricks/BricksRules.h"
#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksLauncher.h"
#include "Chapters/Chapter9/Stories/DesertStory/Bricks/DesertBricksRoot.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

#include <cmath>

namespace {

using Game::ArrowDirection;
using Game::BrickExpectedHit;
namespace BricksRules = Game::BricksRules;

constexpr const char* LevelKey = "desert bricks level";

TEST(BricksRulesTest, AHitMatchesWithinThreeQuartersOfAUnitOfItsHeight) {
    // Both hold 0, so only their addresses tell them apart; the last Matches check would fail if
    // bricks were compared by value.
    const int brick = 0;
    const int other = 0;
    const std::vector<BrickExpectedHit> expected{{ArrowDirection::GO_RIGHT, &brick, 1.0f}};
    // The allowed range is 1.0 - 0.75 = 0.25 up to 1.0 + 0.75 = 1.75, both ends included. These
    // numbers are exact in a float, so the checks on the ends do not hinge on rounding.
    EXPECT_TRUE(BricksRules::Matches(expected, ArrowDirection::GO_RIGHT, &brick, 1.75f));
    EXPECT_TRUE(BricksRules::Matches(expected, ArrowDirection::GO_RIGHT, &brick, 0.25f));
    EXPECT_FALSE(BricksRules::Matches(expected, ArrowDirection::GO_RIGHT, &brick, 1.76f));
    EXPECT_FALSE(BricksRules::Matches(expected, ArrowDirection::GO_RIGHT, &brick, 0.24f));
    EXPECT_FALSE(BricksRules::Matches(expected, ArrowDirection::GO_LEFT, &brick, 1.0f));
    EXPECT_FALSE(BricksRules::Matches(expected, ArrowDirection::GO_RIGHT, &other, 1.0f));

    // One expected hit matched twice counts twice: the level expects two arrows, not two places.
    using Outcome = BricksRules::HitOutcome;
    EXPECT_EQ(BricksRules::Judge(true, 1, 2), Outcome::Wait);
    EXPECT_EQ(BricksRules::Judge(true, 2, 2), Outcome::Complete);
    // A wrong hit fails at the same count, 1 of 2, that made a right one wait.
    EXPECT_EQ(BricksRules::Judge(false, 1, 2), Outcome::Fail);
}

TEST(BricksRulesTest, TheStripCoversATwentiethOfTheWayEachFrameEitherWay) {
    // From 0 to -2 the way is 2 and a twentieth of it 0.1; from -4 to 0 it is 4, so the step is
    // 0.2 and ends at -3.8.
    EXPECT_FLOAT_EQ(BricksRules::StripStep(0, -2, 1), -0.1f);
    EXPECT_FLOAT_EQ(BricksRules::StripStep(-4, 0, -2), -3.8f);
}

class BricksTest : public DesertRoomTest {
protected:
    void EnterWall(std::map<std::string, std::string> environment = {}) {
        Enter("Bricks", {{"SOLVED_ELEMENTS"}, std::move(environment), {}});
    }
    float BowHeight() { return Object("Launcher/Bow").GetTransform().Position().y; }
    std::vector<Game::DesertBricksArrow*> Arrows() const {
        return Engine::World::Current().FindObjectsOfType<Game::DesertBricksArrow>();
    }
    // An arrow that struck a right brick stays in the world at rest while the level waits for more
    // hits, so a flight is told by movement and not by the number of arrows.
    bool ArrowInFlight() const {
        for (auto* arrow : Arrows())
            if (arrow->IsMoving()) return true;
        return false;
    }
    // Waits for the sliding bow to stand at that height, then taps the launcher.
    void ShootAt(float height) {
        // The bow keeps sliding, so the tap must follow at once while it is within 0.03 of the
        // height. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return std::fabs(BowHeight() - height) < 0.03f; }, 10)) << height;
        Tap("Launcher");
        ASSERT_TRUE(StepUntil([&] { return !ArrowInFlight(); }, 3));
    }
    // Waits for the outcome clip to end.
    void LetTheWallShake() { StepSeconds(0.8); }
    float StripX() { return Object("LevelStrip").GetTransform().Position().x; }
    // Where the strip stands while it shows the level: one number's width further left per level.
    static float StripAt(int level) { return 0.7f - 1.7f * static_cast<float>(level - 1); }
};

TEST_F(BricksTest, ThreeLevelsShotThroughTheMarkedBricksBringTheWallDown) {
    EnterWall();
    // The first level expects a single hit, so this one shot completes it and stores the next
    // level.
    ShootAt(1.5f);
    LetTheWallShake();
    EXPECT_EQ(Stored(LevelKey), "2");

    ShootAt(2.2f);
    EXPECT_EQ(Stored(LevelKey), "2") << "one of two hits only waits";
    EXPECT_EQ(Arrows().size(), 1u);
    const auto* struck = Get<Game::DesertBricksAimCollider>("Wall/Aim2/Brick1");
    ASSERT_NE(struck, nullptr);
    EXPECT_TRUE(struck->ShowsStruck()) << "the hit brick shows the arrow struck it";
    EXPECT_EQ(Object("Wall/Aim2/Brick1").GetComponent<Engine::SpriteRenderer>()->GetSprite(), struck->struckSprite);
    EXPECT_FALSE(Get<Game::DesertBricksAimCollider>("Wall/Aim2/Brick3")->ShowsStruck());
    // The second of the two expected hits completes the level, which also clears both arrows off
    // the wall.
    ShootAt(-2.2f);
    LetTheWallShake();
    EXPECT_EQ(Stored(LevelKey), "3");
    EXPECT_TRUE(Arrows().empty());
    // The strip eases towards its place and needs time to get near it: StripAt(3) is 0.7 - 1.7 * 2
    // = -2.7.
    StepSeconds(2);
    EXPECT_NEAR(StripX(), StripAt(3), 0.05f);

    ShootAt(2.4f);
    ShootAt(0.8f);
    ShootAt(-2.4f);
    ASSERT_TRUE(StepUntil([&] { return Reached("SOLVED_BRICKS"); }, 3));
    EXPECT_EQ(Stored(LevelKey), "3") << "the last level stores nothing more";
    ASSERT_TRUE(StepUntil([&] { return !Animating(); }, 1));
    Step(2);
    EXPECT_NE(Find("BricksSpot/BricksFallen"), nullptr);
    Tap("TablaSpot/TablaLying/Tabla");
    EXPECT_TRUE(StepUntil([&] { return Owns("Tabla"); }, 2));
    ExpectNoWarnings();
}

TEST_F(BricksTest, APlainBrickSendsThePlayerBackToTheFirstLevel) {
    EnterWall({{LevelKey, "3"}});
    // No time has passed since entering, so the strip must be placed at the stored level directly
    // instead of sliding there from the first.
    EXPECT_NEAR(StripX(), StripAt(3), 0.01f);
    // A right hit comes first, to show that one wrong brick discards the hits already made as well
    // as the level.
    ShootAt(2.4f);
    ShootAt(-0.8f);  // the plain brick
    LetTheWallShake();
    EXPECT_EQ(Stored(LevelKey), "1");
    EXPECT_TRUE(Arrows().empty());
    StepSeconds(3);
    EXPECT_NEAR(StripX(), StripAt(1), 0.05f);
    EXPECT_TRUE(Find("Wall/Aim1") != nullptr);
    EXPECT_FALSE(Reached("SOLVED_BRICKS"));
}

TEST_F(BricksTest, AMissIsDestroyedAtTheBarAndATapDuringAFlightFiresNothing) {
    EnterWall();
    // At height 0 the arrow meets no brick and flies on to the bar.
    ASSERT_TRUE(StepUntil([&] { return std::fabs(BowHeight()) < 0.03f; }, 10));
    Tap("Launcher");
    Tap("Launcher");
    EXPECT_EQ(Arrows().size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return Arrows().empty(); }, 3)) << "the bar destroys the arrow";
    EXPECT_FALSE(Stored(LevelKey)) << "a miss neither counts nor fails";
    ExpectNoWarnings();
}

TEST_F(BricksTest, AStoredLevelThatCannotBeReadStartsAtTheFirst) {
    EnterWall({{LevelKey, "seven"}});
    // The warning has to quote the unreadable value, and the room then goes on as if at level 1.
    EXPECT_TRUE(Warned("seven"));
    Step(2);
    EXPECT_TRUE(Find("Wall/Aim1") != nullptr);
    EXPECT_NEAR(StripX(), StripAt(1), 0.01f);
}

}  // namespace
