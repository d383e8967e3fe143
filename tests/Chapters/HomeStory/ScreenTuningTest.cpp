/*
 * Plays the living room's television puzzle with pointer drags and holds, and checks the tuning,
 * the lock that follows it and the panning of the picture. Checkpoints decide whether the screen
 * is in the room, so EnterPowered seeds them before it enters. The helpers turn a wanted value or
 * angle into pointer moves and step the world; the tests then read values, positions and
 * checkpoints back.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Screen/ScreenControllerBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Screen/ScreenControls.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "HomeRoomTestSupport.h"

#include <cmath>

namespace {

// The living room's television as shipped: the slider below the screen (value 0 at its left
// end), the knob to its right (value 1 at -150 degrees, 0 at +150, starting at 0.5), the four
// arrows around the window.
class ScreenTuningTest : public HomeRoomTest {
protected:
    static constexpr const char* Screen = "Television/Screen";

    // WireButtonsSolved and the extra checkpoints must stand before Enter: without power the room
    // shows the dark screen, and the paths below Screen find nothing.
    void EnterPowered(std::initializer_list<const char*> more = {}) {
        Seed({"WireButtonsSolved"});
        Seed(more);
        Enter("HomeLivingTv");
    }
    std::string Path(const std::string& child) const { return std::string(Screen) + "/" + child; }
    Game::SliderBehaviour& Slider() { return Component<Game::SliderBehaviour>(Path("Slider")); }
    Game::PotentiometerBehaviour& Knob() { return Component<Game::PotentiometerBehaviour>(Path("Knob")); }
    Game::ScreenControllerBehaviour& Controller() { return Component<Game::ScreenControllerBehaviour>(Screen); }
    Engine::Vector3 PicturePosition() { return Find(Path("Picture"))->GetTransform().Position(); }

    // The target lies between the slider's two ends in world space, so 0.6 means 60 percent of the
    // way from LeftX to RightX. The drag starts where the slider stands now, which lets calls
    // follow one another.
    void SlideTo(float value) {
        const Engine::Vector3 from = Slider().GetTransform().Position();
        const float left = Slider().LeftX();
        const float right = Slider().RightX();
        pointer.DragWorld(from, {left + (right - left) * value, from.y, from.z}, 3);
    }
    // Drags around the knob from straight above by `degrees` (negative: clockwise).
    void TurnKnob(float degrees) {
        const Engine::Vector3 centre = Knob().GetTransform().Position();
        // Angle 0 is straight above the centre at a distance of 0.5, hence the added 90: at(-90)
        // comes to 0 radians and lies directly to the right.
        const auto at = [&](float angle) {
            const float radians = (90 + angle) * Engine::Mathf::Deg2Rad;
            return centre + Engine::Vector3{0.5f * std::cos(radians), 0.5f * std::sin(radians), 0};
        };
        pointer.PressAtWorld(at(0));
        world.Step();
        // No move is longer than 10 degrees, so the pointer goes round the knob instead of cutting
        // across it: -90 gives 9 moves of -10. With 0 degrees the loop does not run, so nothing is
        // divided by zero.
        const int steps = static_cast<int>(std::ceil(std::abs(degrees) / 10));
        for (int i = 1; i <= steps; ++i) {
            pointer.MoveToWorld(at(degrees * static_cast<float>(i) / static_cast<float>(steps)));
            world.Step();
        }
        pointer.Release();
        world.Step();
    }
    // The world runs while the pointer is down, so the picture can pan for that long; the step
    // after the release lets the arrow notice it.
    void HoldArrow(const std::string& arrow, double seconds) {
        pointer.PressAtWorld(Find(Path(arrow))->GetTransform().Position());
        world.StepSeconds(seconds);
        pointer.Release();
        world.Step();
    }
};

TEST_F(ScreenTuningTest, TheCurveCrossesZeroNearThreeQuarters) {
    EnterPowered();
    struct Row {
        float x;
        float distortion;
    };
    // The curve starts at 1, is at 2.51 by 0.163 and falls through zero at 0.75. It is shallow
    // there: 0.7 and 0.8 give 0.033 and -0.03, while 0.6 already gives 0.21.
    for (const Row& row : {Row{0, 1}, Row{1, -0.98f}, Row{0.163f, 2.51f}, Row{0.75f, 0}, Row{0.7f, 0.033f},
                           Row{0.8f, -0.03f}, Row{0.6f, 0.21f}, Row{0.86f, -0.115f}}) {
        EXPECT_NEAR(Controller().Distortion(row.x), row.distortion, 0.006) << row.x;
    }
}

TEST_F(ScreenTuningTest, TheScreenIsDarkWithoutPower) {
    Enter("HomeLivingTv");
    EXPECT_EQ(Find(Screen), nullptr);
    EXPECT_NE(Find("Television/PoweredOff/DarkScreen"), nullptr);
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(ScreenTuningTest, TunedByBothControlsThenPannedToTheWindowsEdge) {
    EnterPowered();
    const Engine::Vector3 pictureStart = PicturePosition();
    HoldArrow("ArrowRight", 0.5);
    EXPECT_EQ(PicturePosition().x, pictureStart.x) << "the arrows wait for the tuning";

    // From its starting angle of 0 the knob goes to -90, which reads (150 + 90) / 300 = 0.8.
    TurnKnob(-90);
    EXPECT_NEAR(Knob().Value(), 0.8f, 0.01);
    // At 0.6 the slider still distorts by 0.21, too much to count as tuned beside the knob's
    // -0.03. At 0.7 it is down to 0.033, which is enough.
    SlideTo(0.6f);
    EXPECT_NEAR(Slider().Value(), 0.6f, 0.01);
    EXPECT_FALSE(Reached("ScreenTuned"));

    SlideTo(0.7f);
    ASSERT_TRUE(Reached("ScreenTuned"));
    // Tuning needs no exact hit: within this half second the controls go from 0.7 and 0.8 to 0.75
    // by themselves, and the drags that follow must leave them there.
    world.StepSeconds(0.5);
    EXPECT_NEAR(Slider().Value(), 0.75f, 1e-5);
    EXPECT_NEAR(Knob().Value(), 0.75f, 1e-5);
    SlideTo(0.2f);
    TurnKnob(60);
    EXPECT_NEAR(Slider().Value(), 0.75f, 1e-5);
    EXPECT_NEAR(Knob().Value(), 0.75f, 1e-5);

    // Holding the right arrow slides the picture left until its right edge meets the window's.
    HoldArrow("ArrowRight", 1);
    EXPECT_NEAR(PicturePosition().x, pictureStart.x - 1, 0.05);
    HoldArrow("ArrowRight", 3);
    const auto& window = Component<Game::SceneryBehaviour>(Path("Picture"));
    const float rightEdge = Component<Engine::SpriteRenderer>(Path("Picture")).GetBounds().Max().x;
    EXPECT_NEAR(rightEdge, window.bottomRight.x, 1e-4);
    // Holding the top arrow slides it down until its top edge meets the window's.
    HoldArrow("ArrowUp", 3);
    const float topEdge = Component<Engine::SpriteRenderer>(Path("Picture")).GetBounds().Max().y;
    EXPECT_NEAR(topEdge, window.topLeft.y, 1e-4);
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(ScreenTuningTest, TheKnobStopsAtItsLimits) {
    EnterPowered();
    TurnKnob(-170);
    EXPECT_EQ(Knob().CurrentAngle(), -150);
    EXPECT_EQ(Knob().Value(), 1);
    // Each drag starts above the knob again and adds to the angle it has: -150 goes to -30, then
    // to 90, and 210 is cut to 150.
    TurnKnob(120);
    TurnKnob(120);
    TurnKnob(120);
    EXPECT_EQ(Knob().CurrentAngle(), 150);
    EXPECT_FALSE(Reached("ScreenTuned"));
}

// The seeded checkpoint alone puts both controls on 0.75 and frees the arrows, with no drag and no
// wait before the first check.
TEST_F(ScreenTuningTest, ATunedScreenIsLockedAtOnceOnALaterVisit) {
    EnterPowered({"ScreenTuned"});
    EXPECT_NEAR(Slider().Value(), 0.75f, 1e-5);
    EXPECT_NEAR(Knob().Value(), 0.75f, 1e-5);
    const Engine::Vector3 pictureStart = PicturePosition();
    HoldArrow("ArrowLeft", 0.5);
    HoldArrow("ArrowDown", 0.5);
    EXPECT_EQ(PicturePosition().x, pictureStart.x) << "already at its left limit";
    EXPECT_NEAR(PicturePosition().y, pictureStart.y, 1e-4) << "already at its upper limit";
    // A held arrow pans one unit a second, so half a second moves the picture 0.5 to the left.
    HoldArrow("ArrowRight", 0.5);
    EXPECT_NEAR(PicturePosition().x, pictureStart.x - 0.5, 0.05);
    EXPECT_TRUE(LoggedNothingBad());
}

// Controls that stand in tune when the screen first appears are tuned at its start, once the
// services are there (their first change comes earlier).
TEST_F(ScreenTuningTest, ControlsInTuneAtTheStartTuneTheScreen) {
    // Entered without power, the room holds no screen of its own. The test builds one by hand and
    // can so move its controls before their first step.
    Enter("HomeLivingTv");
    Seed({"WireButtonsSolved"});
    auto screen = Engine::Template::Load("Scenes/Home/LivingTv/Screen");
    ASSERT_NE(screen, nullptr);
    auto& copy = Engine::Instantiate(*screen, nullptr);
    auto* slider = copy.GetTransform().Find("Slider");
    auto* knob = copy.GetTransform().Find("Knob")->GetGameObject().GetComponent<Game::PotentiometerBehaviour>();
    slider->SetPosition({-0.2f, slider->Position().y, slider->Position().z});  // value 0.75
    // The angle stays 0 while the range shifts: (240 - 0) / 300 = 0.8.
    knob->minAngle = -60;  // the knob's scene angle now reads 0.8
    knob->maxAngle = 240;
    EXPECT_FALSE(Reached("ScreenTuned"));
    world.Step();
    EXPECT_TRUE(Reached("ScreenTuned"));
}

}  // namespace
