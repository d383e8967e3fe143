/*
 * Plays the element door's puzzle, in which tapping a circle turns it by one symbol and the lines
 * between circles turn GOOD or BAD with the symbols they join. The tests enter the shipped room
 * with both scarabs placed, turn circles by taps and read the line types, the fades and the symbol
 * lists. Once all three lines are GOOD the room plays its ending, reaches the checkpoint and moves
 * to the Hall by itself. The last test needs no room and checks the angle of one turn on a circle
 * built by hand.
 */
#include "Chapters/Chapter9/Stories/DesertStory/ElementCircles/DesertConnection.h"
#include "Engine/Core/Transform.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

#include <cmath>

namespace {

constexpr const char* Solved = "SOLVED_ELEMENTS";
// The fields are reached checkpoints, stored values and items, in that order.
const DesertRoomTest::Seed Unlocked{{"PLACED_RED_SCARAB", "PLACED_BLUE_SCARAB"}, {}, {}};

class ElementCirclesTest : public DesertRoomTest {
protected:
    Game::DesertConnectionCircle& Circle(const std::string& name) {
        return *Object(name).GetComponent<Game::DesertConnectionCircle>();
    }
    Game::DesertConnectionRoot& Root() { return *Object("ElementCircles").GetComponent<Game::DesertConnectionRoot>(); }
    // Gives the name of the symbol in that slot, or an empty string if the slot is out of range or
    // holds no symbol.
    std::string InSlot(const std::string& circle, size_t slot) {
        const auto& symbols = Circle(circle).OrderedSymbols();
        return slot < symbols.size() && symbols[slot] ? symbols[slot]->GetGameObject().Name() : "";
    }
    void TurnCircle(const std::string& name, int times) {
        // A full second passes after each tap, so the next tap meets a circle at rest and the line
        // types and fades read afterwards are final.
        for (int i = 0; i < times; ++i) {
            Tap(name);
            StepSeconds(1.0);  // the turn and the fade of the lines it changes
        }
    }
    std::vector<Game::ConnectionLineType> LineTypes() {
        std::vector<Game::ConnectionLineType> types;
        for (const auto& line : Root().Lines()) types.push_back(line->Type());
        return types;
    }
};

TEST_F(ElementCirclesTest, MatchingEveryLineOpensTheDoorTwoSecondsAfterTheLastFade) {
    Enter("ElementDoor", Unlocked);
    using enum Game::ConnectionLineType;
    EXPECT_EQ(LineTypes(), (std::vector{BAD, BAD, BAD}));

    Tap("LeftCircle");
    StepSeconds(0.25);  // halfway: the symbols stay upright while their circle turns
    // A quarter of a second is about half of the 90 degree turn; the tolerance of 5 allows for the
    // length of a step.
    EXPECT_NEAR(Object("LeftCircle").GetTransform().EulerAngles().z, 45, 5);
    const float upright = Object("FireL0").GetTransform().EulerAngles().z;
    // Euler angles wrap round, so a symbol tilted very slightly backwards reads just under 360 and
    // not below 0.
    EXPECT_TRUE(upright < 0.5f || upright > 359.5f) << upright;
    StepSeconds(0.35);
    EXPECT_NEAR(Object("LeftCircle").GetTransform().EulerAngles().z, 90, 1e-3);
    EXPECT_EQ(InSlot("LeftCircle", 0), "EarthL3");  // the list turned right by one

    // With the left circle turned once, two turns of the centre match the first line; three turns
    // of the right circle then match the other two.
    TurnCircle("CentreCircle", 2);
    EXPECT_EQ(LineTypes(), (std::vector{GOOD, BAD, BAD}));
    TurnCircle("RightCircle", 3);
    EXPECT_EQ(LineTypes(), (std::vector{GOOD, GOOD, GOOD}));
    // The room is held as soon as the ending starts, but the checkpoint has to wait: it is still
    // not reached 1.2 s later and comes by the time the Hall is entered.
    ASSERT_TRUE(StepUntil([] { return Animating(); }, 1));
    EXPECT_FALSE(Reached(Solved));
    StepSeconds(1.2);
    EXPECT_FALSE(Reached(Solved));
    ASSERT_TRUE(Arrives("Hall"));
    EXPECT_TRUE(Reached(Solved));
    EXPECT_TRUE(WarningsAndErrors().empty());

    // Entering again without a seed relies on the saved checkpoint alone: the room shows the open
    // door and no longer holds the circles.
    Enter("ElementDoor");
    EXPECT_NE(Find("ElementDoorPuzzle/ElementDoorOpen"), nullptr);
    EXPECT_EQ(Find("ElementDoorPuzzle/ElementCircles"), nullptr);
}

TEST_F(ElementCirclesTest, ALineThatTurnsBadAgainFadesBack) {
    Enter("ElementDoor", Unlocked);
    // The same turns that make the first line GOOD in the test above.
    TurnCircle("LeftCircle", 1);
    TurnCircle("CentreCircle", 2);
    auto& line = *Root().Lines().front();
    ASSERT_EQ(line.Type(), Game::ConnectionLineType::GOOD);
    // A matched line has a fade of 0 and an unmatched one of 1, so one more turn of the centre has
    // to bring it back to 1.
    EXPECT_FLOAT_EQ(line.Fade(), 0);
    TurnCircle("CentreCircle", 1);
    EXPECT_EQ(line.Type(), Game::ConnectionLineType::BAD);
    EXPECT_FLOAT_EQ(line.Fade(), 1);
    EXPECT_FALSE(Animating());
}

TEST_F(ElementCirclesTest, ASpeedOfZeroTurnsAtOnceAndABadSlotIndexMakesABadLink) {
    Enter("ElementDoor", Unlocked);
    // At speed 0 the turn is over within two steps, yet it still covers the full 60 degrees of one
    // symbol.
    Circle("CentreCircle").speed = 0;
    Tap("CentreCircle");
    Step(2);
    EXPECT_FALSE(Circle("CentreCircle").IsTurning());
    EXPECT_NEAR(Object("CentreCircle").GetTransform().EulerAngles().z, 60, 1e-3);

    // A copy, so the indexes changed below do not touch the room's own link.
    Game::ConnectionLink link = Root().links.front();
    // One turn of the left circle and a second one of the centre make the link match first; the
    // refusals below then come from the index alone.
    TurnCircle("LeftCircle", 1);
    Tap("CentreCircle");
    Step(2);
    ASSERT_TRUE(Game::DesertConnectionRoot::Matches(link));
    // 6 is one past the last slot of a circle of six symbols, and -1 lies before the first: both
    // give no match instead of a read outside the list.
    link.circle2Index = 6;
    EXPECT_FALSE(Game::DesertConnectionRoot::Matches(link));
    link.circle2Index = -1;
    EXPECT_FALSE(Game::DesertConnectionRoot::Matches(link));
}

TEST(ElementCircleAngles, SevenSymbolsTurnByWholeDegrees) {
    Engine::Testing::TestWorld world;
    auto& object = world.CreateObject("Circle");
    auto& circle = object.AddComponent<Game::DesertConnectionCircle>();
    for (int i = 0; i < 7; ++i)
        circle.symbols.emplace_back(&world.CreateObject("Symbol", &object).AddComponent<Game::DesertConnectionSymbol>());
    // 360 / 7 is 51.43, cut to 51; six symbols divide evenly into 60.
    EXPECT_FLOAT_EQ(circle.SymbolsAngle(), 51);
    circle.symbols.resize(6);
    EXPECT_FLOAT_EQ(circle.SymbolsAngle(), 60);
}

}  // namespace
