/*
 * Plays the light puzzle by taps and checks the chain of light that runs from the lantern through
 * the red, green and blue crystals to the door. A source is lit only while the one before it is
 * lit and aimed at it, so the tests turn the sources in that order and read the lit state and
 * destination index after each turn. Solving also needs the crystals placed and the ladder
 * lowered, which the tests give as seeded checkpoints or reach midway. The last test wires two
 * sources by hand into a loop.
 */
#include "tests/Chapters/Catacombs/CatacombsRoomTest.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/LightBeams/LightSourceBehaviour.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/LightBeams/LightSourceController.h"
#include "Engine/Render/LineRenderer.h"

namespace {

class LightBeamsTest : public CatacombsRoomTest {
protected:
    Game::LightSourceBehaviour& Source(const std::string& name) { return Component<Game::LightSourceBehaviour>("LightPuzzle/" + name); }
    bool Lit(const std::string& name) { return Source(name).LightEnabled(); }
    // Taps a source and lets its half-second turn end.
    void Turn(const std::string& name) {
        // A tap during a turn is dropped, so the wait has to outlast the turn or the next call on
        // the same source would do nothing.
        Tap("LightPuzzle/" + name);
        world.StepSeconds(0.6);
    }
    // Leaves out LOWERED_LADDER, which the final checkpoint also needs, so that each test decides
    // whether the puzzle can complete.
    static std::vector<std::string> Crystals() { return {"PLACED_CRYSTAL_RED", "PLACED_CRYSTAL_GREEN", "PLACED_CRYSTAL_BLUE"}; }
};

TEST_F(LightBeamsTest, TheBeamsTurnedOntoTheDoorShowTheCipher) {
    auto seed = Crystals();
    seed.push_back("LOWERED_LADDER");
    Enter("LightBeams", {seed});
    EXPECT_TRUE(Lit("Lantern"));
    EXPECT_FALSE(Lit("RedCrystal"));
    EXPECT_FALSE(Object("DoorSymbols").ActiveInHierarchy());

    Turn("Lantern");
    EXPECT_TRUE(Lit("RedCrystal"));
    Turn("RedCrystal");
    EXPECT_TRUE(Lit("GreenCrystal"));
    // Three destinations turn in order and wrap round: 0, 1, 2.
    Turn("GreenCrystal");
    EXPECT_EQ(Source("GreenCrystal").CurrentDestinationIndex(), 1);
    // At index 1 the green beam misses the blue crystal; only index 2 lights it, hence the second
    // turn.
    EXPECT_FALSE(Lit("BlueCrystal"));
    Turn("GreenCrystal");
    EXPECT_TRUE(Lit("BlueCrystal"));
    EXPECT_FALSE(Controller().IsAnimationPlaying());

    // Tapped directly, not through Turn, so that the second tap falls inside the half-second. Had
    // both counted, the index would have moved on past 1.
    Tap("LightPuzzle/BlueCrystal");
    Tap("LightPuzzle/BlueCrystal");  // ignored while it turns
    world.StepSeconds(0.6);
    EXPECT_EQ(Source("BlueCrystal").CurrentDestinationIndex(), 1);
    EXPECT_TRUE(Triggered("LightPuzzle", "JustSolved"));
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    ASSERT_TRUE(StepUntil([] { return Reached("LIGHT_ON_DOOR"); }));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    world.Step(5);
    EXPECT_TRUE(Object("DoorSymbols").ActiveInHierarchy());

    // Shown again, the solved puzzle aims every beam and takes no taps.
    Reload("LightBeams");
    EXPECT_TRUE(Triggered("LightPuzzle", "Solved"));
    for (const char* name : {"Lantern", "RedCrystal", "GreenCrystal", "BlueCrystal"}) EXPECT_TRUE(Lit(name)) << name;
    EXPECT_EQ(Source("GreenCrystal").CurrentDestinationIndex(), 2);
    // The solved lantern rests at index 1, so an accepted tap would have moved it off that index.
    Turn("Lantern");
    EXPECT_EQ(Source("Lantern").CurrentDestinationIndex(), 1);
}

TEST_F(LightBeamsTest, ACrystalNotYetPlacedStopsTheLightUntilItIs) {
    Enter("LightBeams", {{"PLACED_CRYSTAL_RED", "PLACED_CRYSTAL_BLUE", "LOWERED_LADDER"}});
    Turn("Lantern");
    Turn("RedCrystal");
    EXPECT_FALSE(Lit("GreenCrystal"));
    Turn("GreenCrystal");
    EXPECT_EQ(Source("GreenCrystal").CurrentDestinationIndex(), 0);
    // Red already points at green, so reaching the checkpoint must light green at once, with no
    // further tap. The earlier tap on green left it at index 0 because it was not yet placed.
    ReachWithRequired("PLACED_CRYSTAL_GREEN");
    EXPECT_TRUE(Lit("GreenCrystal"));
}

// The final source aimed and lit completes nothing until the final checkpoint can be reached.
TEST_F(LightBeamsTest, TheDoorWaitsForTheLastRequiredCheckpoint) {
    Enter("LightBeams", {Crystals()});
    // Green appears twice because its aim has to go from 0 through 1 to 2.
    for (const char* name : {"Lantern", "RedCrystal", "GreenCrystal", "GreenCrystal", "BlueCrystal"}) Turn(name);
    EXPECT_TRUE(Lit("BlueCrystal"));
    EXPECT_FALSE(Triggered("LightPuzzle", "JustSolved"));
    ReachWithRequired("LOWERED_LADDER");
    EXPECT_TRUE(Triggered("LightPuzzle", "JustSolved"));
}

// Links that loop back, and a source with nothing to light, end the walk and the aiming.
TEST_F(LightBeamsTest, LoopedLinksAndDeadEndsDoNotHang) {
    Enter("Sanctum");
    auto& controllerObject = world.CreateObject("Loop");
    auto& a = world.CreateObject("A", &controllerObject).AddComponent<Game::LightSourceBehaviour>();
    auto& b = world.CreateObject("B", &controllerObject).AddComponent<Game::LightSourceBehaviour>();
    auto& lineA = a.GetGameObject().AddComponent<Engine::LineRenderer>();
    auto& lineB = b.GetGameObject().AddComponent<Engine::LineRenderer>();
    a.line = &lineA;
    b.line = &lineB;
    auto& controller = controllerObject.AddComponent<Game::LightSourceController>();
    // A points at B and B back at A, so following the links never meets an end by itself. Both
    // lines enabled after one step show that the light got as far as B and that the walk then
    // stopped.
    controller.sources = {{&a, {{&b, &b.GetGameObject()}}, 0, "", true}, {&b, {{&a, &a.GetGameObject()}}, 0, "", false}};
    controller.finalSource = &b;
    controller.finalCheckpointName = "LIGHT_ON_DOOR";
    world.Step();
    EXPECT_TRUE(lineA.Enabled());
    EXPECT_TRUE(lineB.Enabled());

    // The only destination has an object to aim at but a null source, so no index can pass the
    // light on and solving warns instead of searching on.
    b.Initialize({&b, {{nullptr, &a.GetGameObject()}}, 0, "", false});
    b.SolveNotFinal();
    EXPECT_TRUE(Warned("has no destination that lights another source"));
}

}  // namespace
