/*
 * Plays the two mummy puzzles: tapes that switch one another until all are loosened and an eye
 * opens, and vases to be tapped in the order blue, gold, red, green. Both ignore taps on a piece
 * that is still busy, so the tests either wait between taps or tap early on purpose. Solving the
 * vases leads back to the mummy room, where the torch lights.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Mummy/DesertMummy.h"
#include "Engine/Animation/Animator.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

#include <algorithm>

namespace {

class MummyVasesTest : public DesertRoomTest {
protected:
    bool Hiding(int tape) { return Get<Game::DesertMummyTape>("Tapes/Tape" + std::to_string(tape))->IsHiding; }
    std::string Vase(const std::string& name) { return "Vases/Vase " + name; }
    void TapVase(const std::string& name) { Tap(Vase(name)); }
    bool Moving(const std::string& name) { return Get<Game::DesertVase>(Vase(name))->IsAnimating(); }
    // Counts moves from the animator's trigger history and not from its present state, so a move
    // that is already over still counts. rfind with position 0 is a starts-with test.
    int MovesOf(const std::string& name) {
        const auto& history = Get<Engine::Animator>(Vase(name))->TriggerHistory();
        return static_cast<int>(std::count_if(history.begin(), history.end(),
                                              [](const std::string& trigger) { return trigger.rfind("Move_", 0) == 0; }));
    }
    // Waits up to one second for the vase to stand still, since a tap on a moving one would be
    // ignored.
    void TapVaseAndWait(const std::string& name) {
        TapVase(name);
        ASSERT_TRUE(StepUntil([&] { return !Moving(name); }, 1)) << name;
    }
};

TEST_F(MummyVasesTest, LooseningEveryTapeOpensTheMummysEye) {
    Enter("MummyRoom", {{"SOLVED_PHARAOHS"}, {}, {}});
    // Each tape switches itself and the one below it, the last only itself.
    Tap("Tapes/Tape1");
    EXPECT_TRUE(Hiding(1));
    EXPECT_TRUE(Hiding(2));
    Tap("Tapes/Tape3");
    EXPECT_FALSE(Animating());
    Tap("Tapes/Tape5");
    EXPECT_TRUE(Hiding(2));
    EXPECT_TRUE(Animating()) << "the eye opens under a transaction";
    ASSERT_TRUE(StepUntil([&] { return Reached("OPENED_MUMMY_EYE"); }, 2));
    EXPECT_FALSE(Animating());
    Step(2);
    EXPECT_NE(Find("MummySpot/MummyEyeOpen"), nullptr);
    ExpectNoWarnings();
}

TEST_F(MummyVasesTest, ATapeTappedTwiceWithinItsLockSwitchesOnce) {
    Enter("MummyRoom", {{"SOLVED_PHARAOHS"}, {}, {}});
    Tap("Tapes/Tape5");
    Tap("Tapes/Tape5");
    // A second switch would have brought the tape back to not hiding.
    EXPECT_TRUE(Hiding(5));
    StepSeconds(0.8);
    Tap("Tapes/Tape5");
    EXPECT_FALSE(Hiding(5));
}

TEST_F(MummyVasesTest, TheVasesInTheEyesOrderLeadBackToTheMummyRoomWhereTheTorchLights) {
    Enter("Vases", {{"OPENED_MUMMY_EYE"}, {}, {}});
    for (const char* vase : {"Blue", "Gold", "Red"}) TapVaseAndWait(vase);
    EXPECT_FALSE(Reached("SOLVED_VASES"));
    TapVase("Green");
    EXPECT_TRUE(Animating());
    StepSeconds(0.9);
    EXPECT_FALSE(Reached("SOLVED_VASES")) << "a second passes first";
    ASSERT_TRUE(Arrives("MummyRoom"));
    EXPECT_TRUE(Reached("SOLVED_VASES"));
    EXPECT_TRUE(Get<Engine::Animator>("TorchFire")->WasTriggerSet("Fire"));
    ExpectNoWarnings();
}

TEST_F(MummyVasesTest, AWrongVaseStartsOverAndMovesEveryVaseStandingStill) {
    Enter("Vases", {{"OPENED_MUMMY_EYE"}, {}, {}});
    TapVase("Blue");
    TapVase("Blue");  // moving: ignored, not wrong
    // The index counts the correct vases so far: 1 after Blue, unchanged by the ignored tap, 0
    // after the wrong Red.
    EXPECT_EQ(Get<Game::DesertVaseRoot>("Vases")->CurrentIndex(), 1);
    TapVase("Red");   // wrong while Blue still moves
    EXPECT_EQ(Get<Game::DesertVaseRoot>("Vases")->CurrentIndex(), 0);
    // Blue's one move is its own from the first tap; the wrong tap moves just the three vases
    // standing still, Red among them.
    EXPECT_EQ(MovesOf("Blue"), 1);
    EXPECT_EQ(MovesOf("Red"), 1);
    EXPECT_EQ(MovesOf("Gold"), 1);
    EXPECT_EQ(MovesOf("Green"), 1);
    StepSeconds(0.6);
    for (const char* vase : {"Blue", "Gold", "Red", "Green"}) TapVaseAndWait(vase);
    EXPECT_TRUE(Arrives("MummyRoom"));
}

}  // namespace

namespace {

TEST_F(MummyVasesTest, VasesWithoutAnOrderAreWarnedAboutAndNeverJudged) {
    Enter("Vases", {{"OPENED_MUMMY_EYE"}, {}, {}});
    auto& root = Engine::World::Current().CreateObject("UnorderedVases").AddComponent<Game::DesertVaseRoot>();
    root.vases.emplace_back(Get<Game::DesertVase>(Vase("Red")));
    Step();
    EXPECT_TRUE(Warned("UnorderedVases has no order of vases"));
    // Without an order a tap neither advances nor counts as wrong, so no vase moves. The 1.5 s
    // below outlast the one-second delay after which a solved puzzle would report.
    Get<Game::DesertVaseRoot>("Vases")->correctOrder.clear();
    for (const char* vase : {"Blue", "Gold", "Red", "Green"}) TapVase(vase);
    StepSeconds(1.5);
    EXPECT_FALSE(Reached("SOLVED_VASES"));
    EXPECT_EQ(MovesOf("Red"), 0);
    EXPECT_FALSE(Animating());
}

}  // namespace
