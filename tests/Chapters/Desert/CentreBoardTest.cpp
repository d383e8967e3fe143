#include "Chapters/Chapter9/Stories/DesertStory/CentreBoard/BoardTrack.h"
#include "Chapters/Chapter9/Stories/DesertStory/CentreBoard/DesertCenterBoard.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider2D.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

#include <cmath>

namespace {

TEST(BoardTrack, StopsAndMovesRunUpTheTrackAndBack) {
    const Game::BoardTrack track{3.0f, 4, 6};  // LEFT, STOP1, STOP2, RIGHT, STOP2, STOP1
    EXPECT_FLOAT_EQ(track.DistanceBetweenStops(), 1.0f);
    const int stops[] = {0, 1, 2, 3, 2, 1};
    const std::pair<float, float> moves[] = {{0, 1}, {1, 2}, {2, 3}, {2, 3}, {1, 2}, {0, 1}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(track.StopOf(i), stops[i]) << i;
        EXPECT_EQ(track.MoveFrom(i), moves[i]) << i;
        EXPECT_EQ(track.MovesUp(i), i < 3) << i;
    }
    EXPECT_FLOAT_EQ((Game::BoardTrack{3.0f, 1, 2}.DistanceBetweenStops()), 0.0f);  // no division by zero
    EXPECT_TRUE(Game::BoardTrack::Converges(1.0f, true));
    EXPECT_FALSE(Game::BoardTrack::Converges(0.0f, true));
    EXPECT_TRUE(Game::BoardTrack::Converges(0.0f, false));
    EXPECT_FALSE(Game::BoardTrack::Converges(1.0f, false));
}

class CentreBoardTest : public DesertRoomTest {
protected:
    static Seed Ready(std::map<std::string, std::string> stored = {}) {
        return {{"SMASHED_WINDOW", "CONNECTED_WIRES", "LIT_PANEL", "FED_RAT"}, std::move(stored), {}};
    }
    // The needle's angle in (-180, 180].
    float Needle() {
        float z = std::fmod(Object("Gauge/Needle").GetTransform().EulerAngles().z, 360.0f);
        if (z > 180) z -= 360;
        if (z <= -180) z += 360;
        return z;
    }
    static float NeedleFor(int correct) { return -(-70.0f + 140.0f * static_cast<float>(correct) / 9.0f); }
    Engine::Vector3 Knob(const std::string& control) { return Object(control + "/Knob").GetTransform().Position(); }
    bool Rests(const std::string& control) { return Object(control).GetComponent<Engine::BoxCollider2D>()->Enabled(); }
    // Taps the control and waits until it rests at its next stop.
    void Step(const std::string& control) {
        Tap(control);
        ASSERT_TRUE(StepUntil([&] { return Rests(control); }, 2)) << control;
    }
    using DesertRoomTest::Step;
};

TEST_F(CentreBoardTest, EveryControlSetRightStartsTheHelicopter) {
    Enter("CentreBoard", Ready());
    EXPECT_NEAR(Needle(), NeedleFor(2), 0.01f);  // switch 2 and the right grip already stand right
    Tap("Switch1");
    EXPECT_EQ(Stored("desert board Switch1"), "UP");
    EXPECT_TRUE(Object("Switch1/Up").ActiveSelf());
    EXPECT_FALSE(Object("Switch1/Down").ActiveSelf());
    Tap("Switch3");
    Tap("LeftGrip");
    EXPECT_NEAR(Needle(), NeedleFor(5), 0.01f);

    const float before = Knob("Lever1").y;
    Tap("Lever1");
    EXPECT_EQ(Stored("desert board Lever1"), "CENTER_UP");  // stored at once, before the lever has come up
    TapAtWorld(Object("Lever1").GetTransform().Position());  // while it travels: no answer
    EXPECT_EQ(Stored("desert board Lever1"), "CENTER_UP");
    ASSERT_TRUE(StepUntil([&] { return Rests("Lever1"); }, 2));
    EXPECT_NEAR(Knob("Lever1").y, before + 0.9f, 0.05f);
    Step("Lever1");
    EXPECT_NEAR(Knob("Lever1").y, before + 1.8f, 0.05f);
    Step("Lever2");  // CENTER_UP is the middle stop: right for CENTER_DOWN
    Step("Lever3");
    Step("Throttle");
    EXPECT_NEAR(Needle(), NeedleFor(8), 0.01f);
    EXPECT_FALSE(Animating());
    Tap("Throttle");
    EXPECT_EQ(Stored("desert board Throttle"), "STOP2_RIGHT");
    EXPECT_NEAR(Needle(), NeedleFor(9), 0.01f);
    EXPECT_TRUE(Animating());
    EXPECT_FALSE(Reached("STARTED_HELICOPTER"));
    ASSERT_TRUE(Arrives("Helicopter"));
    EXPECT_TRUE(Reached("STARTED_HELICOPTER"));
    EXPECT_FALSE(Animating());
    EXPECT_TRUE(WarningsAndErrors().empty());

    // Back on the board: it shows the stored, right states and does not play again by itself.
    Tap("ToCockpit");
    ASSERT_TRUE(Arrives("Cockpit"));
    Tap("ToCentreBoard");
    ASSERT_TRUE(Arrives("CentreBoard"));
    EXPECT_NEAR(Needle(), NeedleFor(9), 0.01f);
    EXPECT_NEAR(Knob("Lever1").y, 0.0f, 0.05f);
    EXPECT_NEAR(Knob("Throttle").x, 3.1f, 0.05f);
    StepSeconds(1.5);
    EXPECT_EQ(CurrentRoomScene(), "CentreBoard");
}

TEST_F(CentreBoardTest, StoredStatesComeBackAfterARestartAndASolvedBoardSetRightAgainPlaysAgain) {
    const std::map<std::string, std::string> almost{
        {"desert board Switch1", "UP"},       {"desert board Switch3", "UP"},   {"desert board LeftGrip", "DOWN"},
        {"desert board Lever1", "UP"},        {"desert board Lever2", "CENTER_DOWN"}, {"desert board Lever3", "UP"},
        {"desert board Throttle", "STOP1_LEFT"}};
    auto seed = Ready(almost);
    seed.reached.push_back("STARTED_HELICOPTER");
    Enter("CentreBoard", seed);
    EXPECT_NEAR(Needle(), NeedleFor(8), 0.01f);
    EXPECT_NEAR(Knob("Lever1").y, 0.0f, 0.05f);    // the top stop
    EXPECT_NEAR(Knob("Lever2").y, -0.9f, 0.05f);   // the middle stop
    EXPECT_NEAR(Knob("Throttle").x, 2.1f, 0.05f);  // the first stop from the left
    Step("Throttle");  // the last state moves back to the first
    EXPECT_EQ(Stored("desert board Throttle"), "LEFT");
    EXPECT_NEAR(Knob("Throttle").x, 1.1f, 0.05f);
    Step("Throttle");
    Tap("Throttle");
    EXPECT_TRUE(Animating());
    EXPECT_TRUE(Arrives("Helicopter"));
}

TEST_F(CentreBoardTest, StatesOffTheirListOrUnreadableAndMovesThatNeverEnd) {
    Enter("CentreBoard", Ready({{"desert board Lever3", "CENTER_UP"}, {"desert board Switch2", "SIDEWAYS"}}));
    EXPECT_TRUE(Warned("Slider \"Lever3\" stands at CENTER_UP, which its states lack"));
    EXPECT_TRUE(Warned("SIDEWAYS"));
    EXPECT_NEAR(Knob("Lever3").y, -1.8f, 0.05f);  // the first state's stop
    EXPECT_TRUE(Object("Switch2/Down").ActiveSelf());
    Step("Lever3");
    EXPECT_EQ(Stored("desert board Lever3"), "UP");

    // An approach factor that never brings the lever to rest: it snaps to its stop.
    Object("Lever1").GetComponent<Game::DesertBoardBtnSlider>()->lerpMinT = 0;
    Tap("Lever1");
    EXPECT_NEAR(Knob("Lever1").y, -0.9f, 1e-4);
    Step();
    EXPECT_TRUE(Rests("Lever1"));
}

}  // namespace
