/*
 * Runs seven controls through five game states and checks for each pair whether the attempt moves,
 * is allowed, is refused with one warning or does nothing. The expected results sit in a table
 * with one row per control, indexed by the numeric value of the condition. For each pair, SetUp
 * builds the hall with its extra targetless controls, Apply brings the controller into the state,
 * and Attempt taps the control or asks the guard. The test body then compares the move and the
 * warning log with the table.
 */
#include "tests/Framework/Navigation/RoomTestSupport.h"

#include "Engine/Core/Template.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Navigation/BasicNavigatorBehaviour.h"
#include "Framework/Navigation/NavigationGuard.h"
#include "Framework/Navigation/RoomSceneNavigator.h"
#include "GameController/Scenes/PictureNavigatorScene.h"

#include <array>
#include <ostream>
#include <tuple>

namespace {

using Guard = Game::NavigationGuard;

enum class Control { Arrow, ArrowWithoutTarget, Hotspot, HotspotWithoutTarget, ConditionalHotspot, SettingsButton, HintButton };
// The numeric order is the column order of every outcomes array, so inserting or moving a
// condition means reordering all rows, and ConditionCount has to match the number of enumerators.
enum class Condition { OutsideRoomScene, AnimationPlaying, FinalAnimationPlaying, AnimationAndFinalPlaying, Free };
constexpr size_t ConditionCount = 5;

// What an attempt ends in: a refusal with its warning, a move to a room scene ("allowed" for the
// buttons, which are only asked), or nothing at all.
struct Outcome {
    // The helpers below set at most one of the two; both null means no move and no warning.
    const char* warning = nullptr;
    const char* movedTo = nullptr;
};
constexpr Outcome Refused(const char* warning) { return {warning, nullptr}; }
constexpr Outcome Moves(const char* roomScene) { return {nullptr, roomScene}; }
constexpr Outcome Allowed{nullptr, "allowed"};
constexpr Outcome Nothing{};

// A row shows which check wins. With an animation and the final scene both playing, the arrow's
// fourth outcome is the animation warning, while the settings button, which an animation alone
// doesn't stop, gets the final-scene warning. The conditional hotspot moves to Cellar in all four
// room-scene states and stays silent outside.
struct ControlCase {
    const char* name;
    Control control;
    // In the order of Condition.
    std::array<Outcome, ConditionCount> outcomes;
};

const Outcome Outside = Refused(Guard::OutsideRoomSceneWarning);
const Outcome Animation = Refused(Guard::AnimationPlayingWarning);
const Outcome Final = Refused(Guard::FinalScenePlayingWarning);
const Outcome NoTarget = Refused(Guard::NullSceneWarning);

// Outside a room scene the other two conditions hold as well, so each row also shows the order
// of the checks.
const ControlCase ControlCases[] = {
    {"Arrow", Control::Arrow, {Outside, Animation, Final, Animation, Moves("Study")}},
    {"ArrowWithoutTarget", Control::ArrowWithoutTarget, {Outside, Animation, Final, Animation, NoTarget}},
    {"Hotspot", Control::Hotspot, {Outside, Animation, Final, Animation, Moves("Study")}},
    {"HotspotWithoutTarget", Control::HotspotWithoutTarget, {Outside, Animation, Final, Animation, NoTarget}},
    {"ConditionalHotspot", Control::ConditionalHotspot, {Nothing, Moves("Cellar"), Moves("Cellar"), Moves("Cellar"), Moves("Cellar")}},
    {"SettingsButton", Control::SettingsButton, {Outside, Allowed, Final, Final, Allowed}},
    {"HintButton", Control::HintButton, {Outside, Animation, Final, Animation, Allowed}},
};

const char* ConditionName(Condition condition) {
    switch (condition) {
        case Condition::OutsideRoomScene: return "OutsideRoomScene";
        case Condition::AnimationPlaying: return "AnimationPlaying";
        case Condition::FinalAnimationPlaying: return "FinalAnimationPlaying";
        case Condition::AnimationAndFinalPlaying: return "AnimationAndFinalPlaying";
        case Condition::Free: return "Free";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter; without
// it a ControlCase would be shown as raw bytes.
void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(Condition condition, std::ostream* os) { *os << ConditionName(condition); }

class NavigationGuardTest : public RoomSceneTest,
                            public ::testing::WithParamInterface<std::tuple<ControlCase, Condition>> {
protected:
    // The hall with an arrow and a hotspot aimed at no room scene, the trapdoor's checkpoint
    // reached, and no click barrier (the guard is what is tested here).
    void SetUp() override {
        EnterScene("TestHall");
        // KEY_FOUND has to come first because DOOR_OPENED requires it.
        Reach("KEY_FOUND");
        Reach("DOOR_OPENED");
        // An enabled barrier would stop taps during an open transaction before the guard could
        // refuse them, and the expected warning would be absent.
        Engine::World::Current().Find("ClickBarrier")->SetActive(false);

        Engine::GameObject& arrow = Engine::Instantiate(*Engine::Template::Load("Scenes/Templates/Navigation/LeftArrow"),
                                                        Engine::World::Current().Find("RoomInterface/Arrows"));
        arrow.SetName("ArrowWithoutTarget");
        arrow.GetComponent<Engine::RectTransform>()->SetAnchoredPosition({300, 0});
        // No room scene of the test story has this name, so the arrow has no target and can get as
        // far as the NullSceneWarning check.
        arrow.GetComponent<Game::RoomSceneNavigator>()->roomSceneName = "NoSuchRoomScene";

        Engine::GameObject& hotspot = world.CreateObject("HotspotWithoutTarget");
        hotspot.GetTransform().SetPosition({0, -3, 0});
        hotspot.AddComponent<Engine::BoxCollider2D>();
        hotspot.AddComponent<Game::BasicNavigatorBehaviour>().targetSceneName = "NoSuchRoomScene";
        // Gives the two new controls a frame to start before a test taps them.
        world.Step();
    }

    void Apply(Condition condition) {
        Game::GameController& controller = Controller();
        const bool outside = condition == Condition::OutsideRoomScene;
        if (outside) {
            controller.SetCurrentScene(std::make_shared<Game::PictureNavigatorScene>());
            // Making the hub current asks for its engine scene to load. Cancelling that keeps the
            // hall on display, so its controls can still be tapped while no room scene is current.
            world.GetWorld().CancelPendingSceneLoad();
        }
        if (outside || condition == Condition::AnimationPlaying || condition == Condition::AnimationAndFinalPlaying) {
            controller.StartAnimationTransaction();
        }
        if (outside || condition == Condition::FinalAnimationPlaying || condition == Condition::AnimationAndFinalPlaying) {
            controller.IsFinalScenePlaying = true;
        }
    }

    // The room scene moved to, "allowed" for a button the guard lets through, or "".
    std::string Attempt(Control control) {
        const auto before = Controller().CurrentScene();
        switch (control) {
            case Control::Arrow: TapUi("RightArrow"); break;
            case Control::ArrowWithoutTarget: TapUi("ArrowWithoutTarget"); break;
            case Control::Hotspot: EXPECT_TRUE(pointer.Tap("Door")); break;
            case Control::HotspotWithoutTarget: EXPECT_TRUE(pointer.Tap("HotspotWithoutTarget")); break;
            case Control::ConditionalHotspot: EXPECT_TRUE(pointer.Tap("Trapdoor")); break;
            case Control::SettingsButton: return Guard::Allows(Guard::SettingsButton) ? "allowed" : "";
            case Control::HintButton: return Guard::Allows(Guard::HintButton) ? "allowed" : "";
        }
        return Controller().CurrentScene() == before ? "" : CurrentRoomSceneName();
    }
};

TEST_P(NavigationGuardTest, AppliesTheChecksOfEachControlInOrder) {
    const auto& [controlCase, condition] = GetParam();
    const Outcome expected = controlCase.outcomes[static_cast<size_t>(condition)];
    Apply(condition);
    // Cleared after Apply so that the counts below cover the attempt alone.
    world.Log().Clear();

    const std::string movedTo = Attempt(controlCase.control);

    EXPECT_EQ(movedTo, expected.movedTo ? expected.movedTo : "");
    if (expected.warning) {
        EXPECT_TRUE(Warned(expected.warning)) << "expected: " << expected.warning;
        // Exactly one warning shows that the first failed check ends the attempt, even when later
        // ones would fail too.
        EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning), 1u);
    } else {
        EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning), 0u);
    }
}

// Gives 7 x 5 = 35 tests with names such as Arrow_Free. GoogleTest accepts only letters, digits
// and underscores in these names, so the names in the table must stay free of spaces.
INSTANTIATE_TEST_SUITE_P(
    ControlsAndConditions, NavigationGuardTest,
    ::testing::Combine(::testing::ValuesIn(ControlCases),
                       ::testing::Values(Condition::OutsideRoomScene, Condition::AnimationPlaying,
                                         Condition::FinalAnimationPlaying, Condition::AnimationAndFinalPlaying,
                                         Condition::Free)),
    [](const ::testing::TestParamInfo<NavigationGuardTest::ParamType>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + ConditionName(std::get<1>(info.param));
    });

}  // namespace
