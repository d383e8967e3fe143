#include "Chapters/Chapter9/Stories/DesertStory/Slingshot/SlingshotBehaviours.h"
#include "Chapters/Chapter9/Stories/DesertStory/Slingshot/SlingshotGeometry.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

namespace {

TEST(SlingshotGeometry, TheLaunchSpeedGrowsWithThePullUpToTheRangesDiagonal) {
    const Game::SlingshotGeometry geometry{{0, 0, 0}, {3, 4, 0}, 10, 2, 0.5f};  // a diagonal of 5
    struct Case {
        Engine::Vector3 pull;
        Engine::Vector3 speed;
    };
    for (const auto& c : std::vector<Case>{{{0, 0, 0}, {0, 0, 0}},   // no pull: no speed
                                           {{0, 2.5f, 0}, {0, 5, 0}},  // half the diagonal: half the speed
                                           {{30, 40, 0}, {6, 8, 0}}}) {  // beyond it: the full speed
        const auto speed = geometry.InitialSpeed(c.pull);
        EXPECT_NEAR(speed.x, c.speed.x, 1e-5) << c.pull.y;
        EXPECT_NEAR(speed.y, c.speed.y, 1e-5) << c.pull.y;
    }
    // With no pull the rock starts at the rest point and only falls.
    const auto fallen = geometry.FlyingTrajectory({0, 0, 0}, {1, 1, 0}, 1);
    EXPECT_NEAR(fallen.x, 1, 1e-5);
    EXPECT_NEAR(fallen.y, 0, 1e-5);
    // The pouch snaps from the pulled place to the rest point in the launch time.
    const Engine::Vector3 pull{0, 2.5f, 0};
    EXPECT_NEAR(geometry.SlingshotTrajectory(pull, {1, 1, 0}, 0).y, 1, 1e-5);
    EXPECT_NEAR(geometry.SlingshotTrajectory(pull, {1, 1, 0}, 0.5f).y, 3.5f, 1e-5);
    EXPECT_NEAR(geometry.SlingshotTrajectory(pull, {1, 1, 0}, 2).y, 3.5f, 1e-5);
    EXPECT_EQ(geometry.ComputeSlingshotPosition(0.5f, 0.25f, 7), (Engine::Vector3{1.5f, 1, 7}));
}

class SlingshotTest : public DesertRoomTest {
protected:
    static constexpr const char* Slingshot = "SlingshotSpot/SlingshotReady/Slingshot";
    static constexpr const char* Instruction = "SlingshotInstructionSpot/SlingshotInstruction/Label";

    Game::SlingshotControllerBehaviour& Controller() {
        return *Object(Slingshot).GetComponent<Game::SlingshotControllerBehaviour>();
    }
    // Taps once the bar's knob has come to `value`.
    void TapAt(Game::SlingshotBarBehaviour& bar, float value) {
        ASSERT_TRUE(StepUntil([&] { return bar.Value() >= value; }, 3));
        Tap(Slingshot);
    }
    bool Idle() { return Controller().State() == Game::SlingshotState::IDLE; }
};

TEST_F(SlingshotTest, TheBandPlacedOnTheForkMakesTheSlingshot) {
    Enter("Slingshot");  // before the band is found the bare fork shows
    EXPECT_NE(Find("BandHolder/EmptyFork/EmptyFork"), nullptr);
    Enter("Slingshot", {{"PICKED_UP_RUBBER_BAND"}, {}, {"RubberBand"}});
    SelectItem("RubberBand");
    Tap("BandHolder/EmptyFork/EmptyFork");
    EXPECT_TRUE(Reached("PLACED_RUBBER_BAND"));
    ASSERT_TRUE(Arrives("Oasis"));
    EXPECT_NE(Find(Slingshot), nullptr);
    EXPECT_EQ(Find("SlingshotSpot/ForkToSlingshot"), nullptr);
    EXPECT_TRUE(WarningsAndErrors().empty());
}

TEST_F(SlingshotTest, AimedWellTheRockKnocksTheCoconutDown) {
    Enter("Oasis", {{"PLACED_RUBBER_BAND"}, {}, {}});
    auto& controller = Controller();
    ASSERT_TRUE(controller.Loaded());
    EXPECT_NE(Find(Instruction), nullptr);
    Tap(Slingshot);
    EXPECT_EQ(controller.State(), Game::SlingshotState::PHASE1);
    EXPECT_NE(Find("Slingshot/Pouch/Head/RockHolder/Rock"), nullptr);
    EXPECT_TRUE(Object("Bar1Group").ActiveSelf());
    TapAt(*controller.bar1.Get(), 0.49f);
    EXPECT_EQ(controller.State(), Game::SlingshotState::PHASE2);
    const float frozen = controller.bar1->Value();
    TapAt(*controller.bar2.Get(), 0.35f);
    EXPECT_EQ(controller.State(), Game::SlingshotState::SHOOTING);
    EXPECT_FLOAT_EQ(controller.bar1->Value(), frozen);
    EXPECT_FALSE(Object("Bar1Group").ActiveSelf());
    EXPECT_FALSE(Object("Bar2Group").ActiveSelf());

    ASSERT_TRUE(StepUntil([&] { return Reached("HIT_COCONUT"); }, 2));
    EXPECT_FALSE(Idle());  // the rock flies on
    Step();
    EXPECT_TRUE(Object("CoconutSpot/CoconutDown/Coconut").GetComponent<Engine::Animator>()->WasTriggerSet("Fall"));
    EXPECT_EQ(Stored("desert coconut fall"), "DONE");  // remembered before it plays
    EXPECT_TRUE(Animating());                          // the coconut breaks
    ASSERT_TRUE(StepUntil([&] { return Idle(); }, 3));
    EXPECT_EQ(Stored("desert coconut broken"), "DONE");
    EXPECT_FALSE(Animating());
    EXPECT_EQ(Find(Instruction), nullptr);  // done with
    Tap(Slingshot);  // solved: taps do nothing
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(WarningsAndErrors().empty());

    // Once played, neither coconut clip plays again.
    Enter("Oasis");
    EXPECT_FALSE(Object("CoconutSpot/CoconutDown/Coconut").GetComponent<Engine::Animator>()->WasTriggerSet("Fall"));
    EXPECT_FALSE(Animating());
    Tap("PurpleCrystalSpot/PurpleCrystalLying/PurpleCrystal");
    EXPECT_TRUE(StepUntil([&] { return Reached("PICKED_UP_PURPLE_CRYSTAL"); }, 2));
}

TEST_F(SlingshotTest, AMissGlidesBackForAnotherTry) {
    Enter("Oasis", {{"PLACED_RUBBER_BAND"}, {}, {}});
    auto& controller = Controller();
    Tap(Slingshot);
    Tap(Slingshot);
    Tap(Slingshot);  // at once: straight up, nowhere near the coconut
    EXPECT_EQ(controller.State(), Game::SlingshotState::SHOOTING);
    Tap(Slingshot);  // taps during the shot are ignored
    EXPECT_EQ(controller.State(), Game::SlingshotState::SHOOTING);
    ASSERT_TRUE(StepUntil([&] { return Idle(); }, 3));
    EXPECT_FALSE(Reached("HIT_COCONUT"));
    EXPECT_EQ(Find("Slingshot/Rock"), nullptr);
    EXPECT_EQ(controller.bar1->Value(), controller.bar1->initialValue);
    Tap(Slingshot);
    EXPECT_EQ(controller.State(), Game::SlingshotState::PHASE1);
}

// A moment to stop a bar, read off the screen: where the knob's centre stands against the bar's
// mark, in widths of the mark from its lower end (0 where the knob comes onto it on its first run,
// 1 where it leaves), on the knob's first run or on its way back from the far end.
struct Moment {
    float alongTheMark;
    bool onTheWayBack = false;
};
struct Shot {
    const char* what;
    Moment first;
    Moment second;
    bool hits;
};

class SlingshotMarksTest : public SlingshotTest, public ::testing::WithParamInterface<Shot> {
protected:
    // The knob's centre and the mark's ends on the screen, along the bar, in pixels.
    struct OnScreen {
        float knob, markFrom, markTo;
    };
    OnScreen Read(const std::string& group, bool horizontal) {
        const auto along = [&](const std::string& part) {
            const Engine::Rect rect = Object(group + "/" + part).GetComponent<Engine::RectTransform>()->ScreenRect();
            return horizontal ? std::pair{rect.XMin(), rect.XMax()} : std::pair{rect.YMin(), rect.YMax()};
        };
        const auto [knobFrom, knobTo] = along("Knob");
        const auto [markFrom, markTo] = along("Mark");
        return {(knobFrom + knobTo) / 2, markFrom, markTo};
    }
    // Waits for the moment on the screen, then taps the slingshot.
    void TapAt(const std::string& group, bool horizontal, const Moment& moment) {
        const auto at = [&] {
            const OnScreen now = Read(group, horizontal);
            return now.knob - now.markFrom >= moment.alongTheMark * (now.markTo - now.markFrom);
        };
        if (moment.onTheWayBack) {
            ASSERT_TRUE(StepUntil([&] {
                const OnScreen now = Read(group, horizontal);
                return now.knob >= now.markTo + (now.markTo - now.markFrom);
            }, 3)) << group;
            ASSERT_TRUE(StepUntil([&] { return !at(); }, 3)) << group;
        } else {
            ASSERT_TRUE(StepUntil(at, 3)) << group;
        }
        Tap(Slingshot);
    }
};

TEST_P(SlingshotMarksTest, StoppedOnTheirMarksTheBarsSendTheRockIntoTheCoconut) {
    const Shot& shot = GetParam();
    Enter("Oasis", {{"PLACED_RUBBER_BAND"}, {}, {}});
    Tap(Slingshot);
    ASSERT_NO_FATAL_FAILURE(TapAt("Bar1Group", true, shot.first));
    ASSERT_NO_FATAL_FAILURE(TapAt("Bar2Group", false, shot.second));
    ASSERT_EQ(Controller().State(), Game::SlingshotState::SHOOTING);
    EXPECT_EQ(StepUntil([&] { return Reached("HIT_COCONUT"); }, 3), shot.hits) << shot.what;
    EXPECT_TRUE(StepUntil([&] { return Idle(); }, 3));
    EXPECT_TRUE(WarningsAndErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Shots, SlingshotMarksTest,
    ::testing::Values(Shot{"both knobs coming onto their marks", {0}, {0}, true},
                      Shot{"both knobs about to leave their marks", {0.92f}, {0.92f}, true},
                      Shot{"on the marks on the knobs' way back", {0.5f, true}, {0.08f, true}, true},
                      Shot{"the second knob well past its mark", {0.5f}, {2}, false},
                      Shot{"the first knob well short of its mark", {-1}, {0.5f}, false}),
    [](const ::testing::TestParamInfo<Shot>& info) { return std::to_string(info.index); });

TEST_F(SlingshotTest, APouchWithOneBandAnchorPullsWithZero) {
    Enter("Oasis");
    auto slingshot = Engine::Template::Load("Scenes/Desert/States/SlingshotReady");
    ASSERT_NE(slingshot, nullptr);
    auto& made = Engine::Instantiate(*slingshot, &Object("SlingshotSpot"));
    made.GetTransform().Find("Slingshot/Pouch/LeftAnchor")->GetGameObject().SetActive(false);
    Step(2);
    auto* controller = made.GetComponentInChildren<Game::SlingshotControllerBehaviour>();
    auto* pouch = made.GetComponentInChildren<Game::SlingshotBehaviour>();
    ASSERT_TRUE(controller->Loaded());
    EXPECT_TRUE(Warned("has 1 band anchors, not two; its pull is zero"));
    EXPECT_EQ(pouch->DirectionVector(), (Engine::Vector3{}));
    EXPECT_EQ(controller->Geometry().InitialSpeed(pouch->DirectionVector()), (Engine::Vector3{}));
}

}  // namespace
