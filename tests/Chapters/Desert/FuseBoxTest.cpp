/*
 * Tests the fuse box and the generator room it belongs to. The slot rule is checked first on plain
 * vectors, without a scene. The fuse box tests then drag fuses in the shipped room and compare
 * where a fuse rests with the slot stored for it, also after a return, a restart and unusable
 * stored values. The generator test goes from the shut lid to the hotspot for the fuses, then
 * enters again with the fuses fixed and feeds the rat, which starts the moving parts.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Generator/GeneratorFuses.h"
#include "Chapters/Chapter9/Stories/DesertStory/Generator/GeneratorMachine.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteRenderer.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

namespace {

using Game::GeneratorFuseRules::NearestFreeSlot;

// The result is an index into the slots, or -1 if no free slot lies within reach. A distance equal
// to the reach still counts: from x = 1 both slot 0 and slot 1 are exactly 1.0 away and either can
// be chosen.
TEST(GeneratorFuseRules, AReleasedFuseTakesTheNearestFreeSlotWithinReach) {
    const std::vector<Engine::Vector3> slots{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    struct Case {
        Engine::Vector3 at;
        std::vector<bool> occupied;
        int expected;
    };
    // In the last case slot 2 is 0.8 away but taken, and slot 1 is free but 1.2 away, beyond the
    // reach of 1.0, so the answer is -1.
    for (const auto& c : std::vector<Case>{
             {{1.9f, 0, 0}, {false, false, false}, 1},
             {{1, 0, 0}, {false, false, false}, 1},    // equal distances: the later slot
             {{1, 0, 0}, {false, true, false}, 0},     // the nearer one is taken
             {{2.1f, 0, 0}, {true, true, true}, -1},   // nothing free: back to its own slot
             {{3.2f, 0, 0}, {false, false, true}, -1}, // beyond reach of a free slot
         }) {
        EXPECT_EQ(NearestFreeSlot(slots, c.occupied, c.at, 1.0f), c.expected) << c.at.x;
    }
}

class FuseBoxTest : public DesertRoomTest {
protected:
    static constexpr const char* RedKey = "desert fuse red";
    static constexpr const char* GreenKey = "desert fuse green";
    static constexpr const char* BlueKey = "desert fuse blue";

    // Slots are numbered from 1 in the scene, unlike the indexes of the rule above.
    Engine::Vector3 SlotAt(int slot) { return Object("Slot" + std::to_string(slot)).GetTransform().Position(); }
    Engine::Vector3 FuseAt(const std::string& colour) { return Object(colour + "Fuse").GetTransform().Position(); }
    void DropAt(const std::string& colour, const Engine::Vector3& at) { Drag(colour + "Fuse", at); }
    void Move(const std::string& colour, int slot) { DropAt(colour, SlotAt(slot)); }
    int OrderOf(const std::string& name) {
        const auto* sprite = Object(name).GetComponent<Engine::SpriteRenderer>();
        // An object without a sprite gets -1000 instead of a null access, so a fuse without one
        // fails the comparisons in ExpectShown against ordinary orders.
        return sprite ? sprite->SortingOrder() : -1000;
    }
    // A fuse at rest is drawn over the slots and the panel, whatever the drags before.
    void ExpectShown(const std::string& colour) {
        EXPECT_GT(OrderOf(colour + "Fuse"), OrderOf("FuseBoard/Slot1")) << colour;
        EXPECT_GT(OrderOf(colour + "Fuse"), OrderOf("FuseBoard/Panel")) << colour;
    }
};

TEST_F(FuseBoxTest, EachFuseIntoItsSlotFixesThemAndLeadsBackToTheGenerator) {
    // The fuses start in slots 1, 2 and 4; the puzzle is solved with red in 3, blue in 1 and green
    // in 5.
    Enter("FuseBox", {{"OPENED_GENERATOR_LID"}, {}, {}});
    // Every placement is stored, the first ones at the start too.
    EXPECT_EQ(Stored(RedKey), "S1");
    EXPECT_EQ(Stored(GreenKey), "S2");
    EXPECT_EQ(Stored(BlueKey), "S4");

    Move("Red", 4);  // taken by the blue fuse: back to its own slot
    EXPECT_EQ(FuseAt("Red"), SlotAt(1));
    DropAt("Red", {0, 2.0f, 0});  // far from every slot
    EXPECT_EQ(FuseAt("Red"), SlotAt(1));
    EXPECT_EQ(Stored(RedKey), "S1");

    // Red has to leave slot 1 before blue can take it, since an occupied slot refuses a fuse.
    Move("Red", 3);
    Move("Blue", 1);
    EXPECT_EQ(Stored(BlueKey), "S1");
    ExpectShown("Red");
    ExpectShown("Blue");
    // Two fuses in their right slots are not enough while green is still in slot 2.
    EXPECT_FALSE(Reached("FIXED_FUSES"));
    // The drop is 0.5 away from the slot (0.3 across, 0.4 up), and the fuse is still taken and
    // stored as S5.
    DropAt("Green", SlotAt(5) + Engine::Vector3{-0.3f, 0.4f, 0});  // near enough
    EXPECT_TRUE(Reached("FIXED_FUSES"));
    EXPECT_EQ(Stored(GreenKey), "S5");
    // No tap leads there: the room changes by itself once the fuses are fixed.
    EXPECT_TRUE(Arrives("Generator"));
    EXPECT_TRUE(WarningsAndErrors().empty());
}

TEST_F(FuseBoxTest, AFuseIsDraggedOnlyWithinItsBounds) {
    Enter("FuseBox", {{"OPENED_GENERATOR_LID"}, {}, {}});
    // Pressed, moved and released by hand instead of with Drag, so the fuse can be looked at while
    // it is still held.
    pointer.PressAtWorld(FuseAt("Green"));
    Step();
    pointer.MoveToWorld({-20, 20, 0});
    Step();
    // The pointer is far outside at (-20, 20), and the fuse stops at the corner of its bounds.
    EXPECT_NEAR(FuseAt("Green").x, -4.6f, 1e-4);
    EXPECT_NEAR(FuseAt("Green").y, 2.2f, 1e-4);
    // A held fuse is drawn at order 200; after the release ExpectShown checks that it still lies
    // over the board.
    EXPECT_EQ(Object("GreenFuse").GetComponent<Engine::SpriteRenderer>()->SortingOrder(), 200);
    pointer.Release();
    Step();
    // Released out of reach of the slots, the fuse goes back to the one it came from.
    EXPECT_EQ(FuseAt("Green"), SlotAt(2));
    ExpectShown("Green");
}

TEST_F(FuseBoxTest, TheFusesStayWhereTheyWereAfterAReturnAndARestart) {
    Enter("FuseBox", {{"OPENED_GENERATOR_LID"}, {}, {}});
    Move("Red", 3);
    // The arrow belongs to the interface, so it is tapped with TapUi and not as an object of the
    // room.
    TapUi("BottomArrow");
    ASSERT_TRUE(Arrives("Generator"));
    Tap("ToFuseBox");
    ASSERT_TRUE(Arrives("FuseBox"));
    // First the way out and back within one run, then a new run below: both have to find the last
    // placement.
    EXPECT_EQ(FuseAt("Red"), SlotAt(3));
    Move("Blue", 1);

    Enter("FuseBox");  // the game started again on the same save folder
    EXPECT_EQ(FuseAt("Red"), SlotAt(3));
    EXPECT_EQ(FuseAt("Blue"), SlotAt(1));
    EXPECT_EQ(FuseAt("Green"), SlotAt(2));

    // Once fixed, every fuse sits in its slot and does not move.
    Enter("FuseBox", {{"FIXED_FUSES"}, {}, {}});
    // Green was last seen in slot 2; with FIXED_FUSES reached it is shown in slot 5, and the drag
    // to slot 4 must not move it.
    EXPECT_EQ(FuseAt("Green"), SlotAt(5));
    Move("Green", 4);
    EXPECT_EQ(FuseAt("Green"), SlotAt(5));
    // The drag must not set off the way back to the generator a second time.
    EXPECT_EQ(CurrentRoomScene(), "FuseBox");
}

TEST_F(FuseBoxTest, StoredSlotsThatCannotBeUsedFallBackToTheScenesSlots) {
    // Green and blue both ask for S3. Green gets it, so blue is refused with a warning and stays
    // in the scene's slot 4; red's S9 is refused as well.
    Enter("FuseBox", {{"OPENED_GENERATOR_LID"}, {{RedKey, "S9"}, {GreenKey, "S3"}, {BlueKey, "S3"}}, {}});
    EXPECT_TRUE(Warned("Fuse \"RedFuse\" cannot go into slot \"S9\""));
    EXPECT_TRUE(Warned("Fuse \"BlueFuse\" cannot go into slot \"S3\""));
    EXPECT_EQ(FuseAt("Red"), SlotAt(1));
    EXPECT_EQ(FuseAt("Green"), SlotAt(3));
    EXPECT_EQ(FuseAt("Blue"), SlotAt(4));
    // The fallback is stored too, so the unusable S9 is gone from the save.
    EXPECT_EQ(Stored(RedKey), "S1");
}

class GeneratorTest : public DesertRoomTest {};

TEST_F(GeneratorTest, TheLidOpensTheWayToTheFusesAndTheFedRatDrivesTheMachine) {
    Enter("Generator");
    EXPECT_EQ(Find("ToFuseBox"), nullptr);
    Tap("LidSpot/GeneratorLidShut/Lid");
    EXPECT_TRUE(Reached("OPENED_GENERATOR_LID"));
    // The opened lid replaces the shut one in the room, which is looked up after two steps and not
    // right after the tap.
    Step(2);
    EXPECT_NE(Find("LidSpot/GeneratorLidOpen"), nullptr);
    EXPECT_TRUE(Animating());  // the doors' clip holds the room
    StepSeconds(0.5);
    EXPECT_FALSE(Animating());
    EXPECT_NE(Find("ToFuseBox"), nullptr);

    auto& wheel = Object("MovingParts/Wheels/TopWheel").GetTransform();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(wheel.EulerAngles().z, 0.0f);  // still until the rat runs

    // A new run with the fuses already fixed and the dates in hand skips the way through the fuse
    // box.
    Enter("Generator", {{"FIXED_FUSES", "PICKED_UP_DATES"}, {}, {"Dates"}});
    // The dates have to be selected in the inventory bar before the tap on the rat uses them.
    SelectItem("Dates");
    Tap("RatCage/HungryRat/HungryRat");
    EXPECT_TRUE(Reached("FED_RAT"));
    EXPECT_TRUE(Object("RatWheel").GetComponent<Engine::Animator>()->WasTriggerSet("StartRunning"));
    auto* parts = Object("MovingParts").GetComponent<Game::MovingPartsBehaviour>();
    EXPECT_TRUE(parts->ShouldMove);
    StepSeconds(0.5);
    // Checked by a lower limit, since the exact value depends on the steps.
    EXPECT_GT(parts->Value(), 0.4f);
    const auto offset = Object("MovingParts/ConveyorBelt/Top").GetComponent<Engine::SpriteRenderer>()->GetMaterial().GetVector("_Offset");
    // The belt's texture is moved by half the value and to the negative side: a value of 0.5 gives
    // an offset of -0.25.
    EXPECT_FLOAT_EQ(offset.x, -0.5f * parts->Value());
    EXPECT_TRUE(WarningsAndErrors().empty());
}

}  // namespace
