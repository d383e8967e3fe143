/*
 * Covers the scale room, where jars dragged onto two plates tilt a beam and the difference between
 * the loads picks the weather that the workshop shows. IndicatorFor is first tested alone with
 * plain numbers, then through drags, stored placements and the beam's angle. After a drag the
 * tests wait for the beam to stop, because jars take no presses while it moves. The expected angle
 * is 30 degrees when level, plus (left - right) / 100 * 9 * 30.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Scale/DesertScale.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/UI/Text.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

#include <set>

namespace {

using Game::IndicatorType;

// The three parts are the reached flags, the stored environment values and the items held.
const DesertRoomTest::Seed Open{{"SOLVED_CIRCLE_GRID"}, {}, {}};
// The plates' slots while the beam is level.
const Engine::Vector3 LeftPlate{-2.6f, 0.8f, 0};
const Engine::Vector3 RightPlate{2.6f, 0.8f, 0};

struct IndicatorCase {
    float left;
    float right;
    IndicatorType expected;
};

TEST(ScaleIndicator, FourExactDifferencesOnTheirSidesNameTheWeather) {
    // Side counts as much as size: 3 heavier on the left is SHINY and 2 heavier on the right is
    // CLOUDY, while 2 heavier on the left is NORMAL. Only the difference matters, so 9.5 against
    // 0.5 gives 9 and RAINY, and 8.5 is not rounded to 9.
    const IndicatorCase cases[] = {
        {9, 0, IndicatorType::RAINY},  {0, 9, IndicatorType::NORMAL},      {3, 0, IndicatorType::SHINY},
        {0, 2, IndicatorType::CLOUDY}, {2, 0, IndicatorType::NORMAL},      {0, 7, IndicatorType::SUNNY},
        {7, 7, IndicatorType::NORMAL}, {9.5f, 0.5f, IndicatorType::RAINY}, {8.5f, 0, IndicatorType::NORMAL},
    };
    for (const auto& c : cases) {
        const float difference = std::fabs(c.left - c.right);
        // The tilt is positive when the left is heavier: 0 against 2 gives a difference of 2 and a
        // tilt of -2.
        const float tilt = c.left >= c.right ? difference : -difference;
        EXPECT_EQ(Game::DesertUpScale::IndicatorFor(difference, tilt), c.expected) << c.left << " against " << c.right;
    }
}

class ScaleTest : public DesertRoomTest {
protected:
    Game::DesertUpScale& Beam() { return *Object("Beam").GetComponent<Game::DesertUpScale>(); }
    Game::DesertJar& Jar(const std::string& name) { return *Object(name).GetComponent<Game::DesertJar>(); }
    bool JarTakesPresses(const std::string& name) { return Object(name).GetComponent<Engine::Collider2D>()->Enabled(); }
    float BeamAngle() { return Object("Beam").GetTransform().LocalEulerAngles().z; }
    // Folds the angle into -180 to 180, so that a plate turned slightly backwards, read as 359.95,
    // becomes -0.05 and compares as nearly level.
    float PlateTurn(const std::string& plate) {
        const float z = Object(plate).GetTransform().EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // A beam that never moved passes as well, so callers check the angle or the stored weather
    // afterwards.
    bool BeamArrives(double seconds = 5) {
        return StepUntil([&] { return !Beam().IsLerping(); }, seconds);
    }
};

TEST_F(ScaleTest, TheHeavyJarOnTheLeftTiltsTheBeamAndTheWorkshopShowsRain) {
    Enter("Scale", Open);
    EXPECT_NEAR(BeamAngle(), 30, 1e-3);
    Drag("Jar9", LeftPlate);
    EXPECT_TRUE(Beam().IsLerping());
    EXPECT_FALSE(JarTakesPresses("Jar3"));  // no jar can be picked up while the beam moves
    ASSERT_TRUE(BeamArrives());
    EXPECT_TRUE(JarTakesPresses("Jar3"));
    // 30 + 0.09 * 9 * 30 = 54.3 degrees.
    EXPECT_NEAR(BeamAngle(), 30 + 9.f / 100 * 9 * 30, 1e-3);
    EXPECT_NEAR(PlateTurn("LeftPlate"), 0, 0.1);  // the plates keep hanging level
    EXPECT_NEAR(PlateTurn("RightPlate"), 0, 0.1);
    EXPECT_NEAR(Object("Jar9").GetTransform().EulerAngles().z, 0, 0.1);
    EXPECT_EQ(Stored("Jar9"), "SCALE_LEFT");
    EXPECT_EQ(Stored(Game::IndicatorEnvKey), "RAINY");
    EXPECT_TRUE(WarningsAndErrors().empty());

    // Entered without a seed, so the weather comes from what the scale has just stored.
    Enter("Workshop");
    EXPECT_NE(Find("Weather/Rainy"), nullptr);
    EXPECT_EQ(Find("Weather/Sunny"), nullptr);
    EXPECT_EQ(Find("Weather/Shiny"), nullptr);
    EXPECT_EQ(Find("Weather/Cloudy"), nullptr);
}

TEST_F(ScaleTest, ADropOutOfReachGoesBackAndAJarMovedBetweenPlatesIsJudgedTwice) {
    Enter("Scale", Open);
    const Engine::Vector3 home = Object("Jar2").GetTransform().Position();
    Drag("Jar2", Engine::Vector3{0, -1, 0});
    EXPECT_NEAR((Object("Jar2").GetTransform().Position() - home).Magnitude(), 0, 1e-3);
    // A drop that reaches no slot stores nothing, unlike a return from a plate to a resting slot,
    // which stores DEFAULT.
    EXPECT_FALSE(Stored("Jar2").has_value());
    EXPECT_FALSE(Beam().IsLerping());

    Drag("Jar2", LeftPlate);
    ASSERT_TRUE(BeamArrives());
    EXPECT_EQ(Stored(Game::IndicatorEnvKey), "NORMAL");  // the left 2 heavier
    Drag("Jar2", RightPlate);
    ASSERT_TRUE(BeamArrives());
    EXPECT_EQ(Stored("Jar2"), "SCALE_RIGHT");
    EXPECT_EQ(Stored(Game::IndicatorEnvKey), "CLOUDY");  // the right 2 heavier
    // 30 - 0.02 * 9 * 30 = 24.6 degrees, below level because the right is heavier.
    EXPECT_NEAR(BeamAngle(), 30 - 2.f / 100 * 9 * 30, 1e-3);

    Drag("Jar2", home);  // back to a resting slot: the beam levels again
    ASSERT_TRUE(BeamArrives());
    EXPECT_EQ(Stored("Jar2"), "DEFAULT");
    EXPECT_NEAR(BeamAngle(), 30, 1e-3);
}

TEST_F(ScaleTest, AStoredLoadIsRestoredAndAPlateTakenTwiceKeepsTheSecondJarInItsSlot) {
    Enter("Scale", {Open.reached, {{"Jar9", "SCALE_LEFT"}, {"Jar2", "SCALE_RIGHT"}}, {}});
    ASSERT_TRUE(BeamArrives());
    // 9 on the left against 2 on the right leaves 7, so 30 + 18.9 = 48.9 degrees.
    EXPECT_NEAR(BeamAngle(), 30 + 7.f / 100 * 9 * 30, 1e-3);
    EXPECT_EQ(Stored(Game::IndicatorEnvKey), "NORMAL");  // 7 heavier on the left names no weather
    EXPECT_EQ(Jar("Jar9").JarPosition()->GetGameObject().Name(), "LeftSlot");
    EXPECT_TRUE(WarningsAndErrors().empty());

    // Jar9 still has SCALE_LEFT stored from the first visit, so two jars now claim the left plate.
    // The first restored gets it, and the other stays in its resting slot with a warning.
    Enter("Scale", {{}, {{"Jar7", "SCALE_LEFT"}}, {}});  // the jars restore in their order: 7 before 9
    ASSERT_TRUE(BeamArrives());
    EXPECT_EQ(Jar("Jar7").JarPosition()->GetGameObject().Name(), "LeftSlot");
    EXPECT_EQ(Jar("Jar9").JarPosition()->GetGameObject().Name(), "Slot4");
    EXPECT_TRUE(Warned("already holds"));
}

TEST_F(ScaleTest, ATargetBelowZeroIsReachedTheShortWayAndALerpOfZeroSnaps) {
    Enter("Scale", Open);
    Jar("Jar7").weight = 20;  // heavier than the scale was made for: the target lies below 0
    Drag("Jar7", RightPlate);
    ASSERT_TRUE(BeamArrives(3));
    // The target is 30 - 54 = -24 degrees, which the transform reads back as 336, hence the added
    // 360.
    EXPECT_NEAR(BeamAngle(), 360 + 30 - 20.f / 100 * 9 * 30, 1e-2);
    EXPECT_TRUE(JarTakesPresses("Jar9"));

    // With a lerp value of zero the beam must be level after a single step, with no travel to wait
    // for.
    Beam().lerpValue = 0;
    Drag("Jar7", Object("Slot3").GetTransform().Position());
    Step();
    EXPECT_FALSE(Beam().IsLerping());
    EXPECT_NEAR(BeamAngle(), 30, 1e-3);
}

TEST_F(ScaleTest, TheBlockSlidesAwayOnceAndTheDialHasItsMarks) {
    Enter("Scale", Open);
    StepSeconds(1);
    EXPECT_EQ(Stored(Game::DesertScaleBlockEnv::ENV_KEY), "DONE");
    // The expected count follows Divisions, so it adapts to a changed number of marks, but another
    // child added to the dial breaks it.
    EXPECT_EQ(Object("Dial").GetTransform().ChildCount(), 2u + 1 + 2 * Game::DesertScaleDivisionBars::Divisions);
    EXPECT_NEAR(Object("DialOrigin").GetTransform().Position().y, 1.2, 1e-4);
    EXPECT_TRUE(WarningsAndErrors().empty());
}

// No two jars weigh the same, so the beam never comes level: the caption tells the player that the
// scale asks nothing of them (it only sets the weather shown in the workshop).
TEST_F(ScaleTest, TheCaptionSaysTheScaleIsOptional) {
    Enter("Scale", Open);
    std::set<float> weights;
    for (const char* jar : {"Jar2", "Jar3", "Jar7", "Jar9"}) weights.insert(Jar(jar).Weight());
    EXPECT_EQ(weights.size(), 4u);
    bool saysOptional = false;
    // Finding the word at position 0 means that the caption begins with it; the word further along
    // in a text does not count.
    for (const auto* text : world.GetWorld().FindObjectsOfType<Engine::Text>())
        saysOptional = saysOptional || text->GetText().rfind("Optional", 0) == 0;
    EXPECT_TRUE(saysOptional);
}

}  // namespace
