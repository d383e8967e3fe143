/*
 * Drives the workshop's ball run through stored metronome settings and watches what the fan, the
 * balls and the cup do with them. The bar and weight are written to the environment before the
 * room is entered, and the fan turns them into a state and a wind force that decide whether the
 * balls reach the cup. The generator's counts show which balls are still to come or in play, and
 * the last delivery leads to the BallRunDone checkpoint and the opened box. A second fixture
 * builds a lone fan and a lone catching zone inside the same room to test cases the shipped scene
 * does not contain.
 */
#include "Chapters/Chapter7/Stories/HomeStory/BallRun/HomeMetronomeBallRun.h"
#include "Chapters/Chapter7/Stories/HomeStory/BallRun/HomeMetronomeFilters.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/AreaEffector2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "HomeRoomTestSupport.h"

#include <algorithm>

namespace {

// The workshop's ball run as shipped: balls drop from the chute at the left through the fan's
// wind; the fan blows only while the metronome swings, as hard as its weight's mark says, and
// only the third mark's wind carries a ball into the cup. Three balls, one at a time.
class BallRunTest : public HomeRoomTest {
protected:
    static constexpr const char* Run = "BallRun/Run";

    // A null bar or weight leaves its key unset, which is how the case of a metronome never
    // touched is made. The check before entry proves that a later "DONE" under the opened key
    // comes from the run and not from the seeding.
    void EnterRun(const char* bar, const char* weight) {
        Seed({"WireButtonsSolved", "ScreenTuned"});
        if (bar) Environment().Set("home_metronome_bar", bar);
        if (weight) Environment().Set("home_metronome_weight", weight);
        EXPECT_FALSE(Environment().Get("Metronome Final Game Opened").has_value());
        Enter("HomeWorkshopBallRun");
    }
    // The Wind object carries both this filter and the area effector, so the chosen state and the
    // resulting force can be compared on one object.
    Game::HomeMetronomeFilter& Fan() { return Component<Game::HomeMetronomeFilter>(std::string(Run) + "/Wind"); }
    Game::HomeMetronomeBallGenerator& Generator() {
        return Component<Game::HomeMetronomeBallGenerator>(std::string(Run) + "/Generator");
    }
    bool FanHums() { return Component<Engine::AudioSource>(std::string(Run) + "/FanHum").IsPlaying(); }
};

// A missing bar and STAY_MIDDLE both give NONE with force 0, even though the weight is stored as
// THIRD: the swing is decided before the mark. A weight that is no mark's name, here SIDEWAYS,
// falls back to FIRST with force 2 while the bar moves.
TEST_F(BallRunTest, TheFansFollowTheStoredMetronome) {
    struct Row {
        const char* bar;
        const char* weight;
        Game::MetronomeWeightState state;
        float force;
    };
    for (const Row& row : {Row{nullptr, "THIRD", Game::MetronomeWeightState::NONE, 0},
                           Row{"STAY_MIDDLE", "THIRD", Game::MetronomeWeightState::NONE, 0},
                           Row{"MOVING_TOWARDS_LEFT", "SIDEWAYS", Game::MetronomeWeightState::FIRST, 2},
                           Row{"MOVING_TOWARDS_RIGHT", "THIRD", Game::MetronomeWeightState::THIRD, 7}}) {
        // The rows share one fixture, so the providers are reset and the game types registered
        // again before each entry. This has to precede EnterRun, which stores its values in the
        // fresh environment.
        Game::ProviderRegistry::ResetAll();
        Game::RegisterGameTypes();
        EnterRun(row.bar, row.weight);
        const std::string context = std::string(row.bar ? row.bar : "-") + " " + (row.weight ? row.weight : "-");
        EXPECT_EQ(Fan().CurrentFilterState().state, row.state) << context;
        EXPECT_EQ(Component<Engine::AreaEffector2D>(std::string(Run) + "/Wind").forceMagnitude, row.force) << context;
        EXPECT_EQ(FanHums(), row.force > 0) << context;
    }
}

TEST_F(BallRunTest, TheThirdMarksWindDeliversEveryBallAndOpensTheBox) {
    EnterRun("MOVING_TOWARDS_LEFT", "THIRD");
    const auto& lamp = Component<Engine::Animator>(std::string(Run) + "/CupLamp");
    long flickers = 0;
    int deliveredBeforeFlicker = -1;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Reached("BallRunDone")) return true;
            const auto& history = lamp.TriggerHistory();
            // Sampled while flickers is still 0, so it keeps the count from the step in which the
            // lamp was first triggered. With two balls left to spawn and none alive it gives 3 - 2
            // - 0 = 1 delivered. Updating flickers first would skip the sample.
            if (flickers == 0 && !history.empty()) deliveredBeforeFlicker = 3 - Generator().BallsToSpawn() - Generator().AliveBalls();
            flickers = std::count(history.begin(), history.end(), "Flicker");
            return false;
        },
        20));
    EXPECT_EQ(flickers, 1) << "the cup's lamp flickers from the first delivery on";
    EXPECT_EQ(deliveredBeforeFlicker, 1);
    // The box needs a moment to appear after the checkpoint, and its opening blocks play for up to
    // a second more.
    world.StepSeconds(0.3);
    EXPECT_NE(Find("BoxSpot/Box/Lid"), nullptr);
    EXPECT_TRUE(Game::GameController::Instance().IsAnimationPlaying());
    world.StepSeconds(1);
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());
    EXPECT_EQ(Environment().Get("Metronome Final Game Opened"), "DONE");
    EXPECT_TRUE(LoggedNothingBad());
}

// SECOND is tried with the bar at rest, so no wind blows, and FOURTH with the bar moving, so a
// wind blows but misses the cup.
TEST_F(BallRunTest, WithTheMetronomeAtRestOrOnAnotherMarkEveryBallIsLost) {
    for (const char* weight : {"SECOND", "FOURTH"}) {
        Game::ProviderRegistry::ResetAll();
        Game::RegisterGameTypes();
        EnterRun(weight == std::string("SECOND") ? "STAY_MIDDLE" : "MOVING_TOWARDS_LEFT", weight);
        world.StepSeconds(8);
        EXPECT_FALSE(Reached("BallRunDone")) << weight;
        // A lost ball goes back into the supply, so those waiting and those in play still add up
        // to three after eight seconds.
        EXPECT_EQ(Generator().BallsToSpawn() + Generator().AliveBalls(), 3) << "a lost ball comes again";
    }
}

}  // namespace

namespace {

class BallRunPartsTest : public HomeRoomTest {
protected:
    void SetUp() override { Enter("HomeWorkshopBallRun"); }
};

// A fan whose list lacks the chosen state is warned about and blows with force 0, as NONE.
TEST_F(BallRunPartsTest, AFanWithoutAnEntryForItsStateStandsStill) {
    Environment().Set("home_metronome_bar", "MOVING_TOWARDS_LEFT");
    Environment().Set("home_metronome_weight", "THIRD");
    auto& object = world.CreateObject("ShortFan");
    auto& effector = object.AddComponent<Engine::AreaEffector2D>();
    // Starts at a force that is not 0, so the 0 expected below proves that the fan wrote it.
    effector.forceMagnitude = 5;
    auto& fan = object.AddComponent<Game::HomeMetronomeFilter>();
    fan.barEnvKey = "home_metronome_bar";
    fan.weightEnvKey = "home_metronome_weight";
    fan.filterStates = {{Game::MetronomeWeightState::NONE, 0}, {Game::MetronomeWeightState::FIRST, 3}};
    world.Step();
    EXPECT_TRUE(Warned("Fan 'ShortFan' has no entry for the state THIRD"));
    EXPECT_EQ(effector.forceMagnitude, 0);
    EXPECT_FALSE(fan.IsWorking());
}

// A zone busy with one ball catches the one that came in meanwhile as soon as it re-arms.
TEST_F(BallRunPartsTest, AZoneCatchesABallThatWaitedInsideIt) {
    auto& zoneObject = world.CreateObject("Zone");
    zoneObject.GetTransform().SetPosition({5, 3, 0});
    zoneObject.AddComponent<Engine::BoxCollider2D>().SetTrigger(true);
    auto& zone = zoneObject.AddComponent<Game::HomeMetronomeBoundingFilter>();
    zone.destroyTime = 0.3f;
    int destroyed = 0;
    auto counted = zone.DestroyedBall.Subscribe([&](void*, const Engine::EventArgs&) { ++destroyed; });
    auto ball = Engine::Template::Load("Scenes/Home/WorkshopBallRun/Ball");
    ASSERT_NE(ball, nullptr);
    // Both balls start inside the zone, 0.2 to either side of its centre, and without gravity they
    // stay there. With a destroyTime of 0.3 the first is gone between 0.2 and 0.4 seconds; the
    // second is caught after that and gone by 0.8. A zone that took both at once would already
    // count 2 at the middle check.
    for (float x : {4.8f, 5.2f}) {
        auto& copy = Engine::Instantiate(*ball, nullptr, {x, 3, 0}, Engine::Quaternion::Identity());
        copy.GetComponent<Engine::Rigidbody2D>()->gravityScale = 0;
    }
    world.StepSeconds(0.2);
    EXPECT_EQ(destroyed, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(destroyed, 1);
    world.StepSeconds(0.4);
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
