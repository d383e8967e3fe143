/*
 * Follows the nesting dolls through their stages: the two halves are placed, the first doll opens,
 * four dolls are dragged into order and a clamp animation ends the puzzle. Each stage is unlocked
 * by the checkpoint of the one before, so a test can start midway by seeding that checkpoint.
 * Drags are checked through the slots, which know the doll they hold, and through the dolls'
 * positions. Stored entries record the opened doll and the begun clamp.
 */
#include "tests/Chapters/Catacombs/CatacombsRoomTest.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Dolls/CatacombsMatrioskaPieces.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Dolls/CatacombsMatrioskaSorting.h"
#include "Engine/Core/World.h"
#include "Framework/Hud/Inventory/InventoryScrollViewBehaviour.h"
#include "Framework/Hud/Inventory/ItemBehaviour.h"

namespace {

class NestingDollsTest : public CatacombsRoomTest {
protected:
    // The entry under this key is written when the clamp starts, while SORTED_MATRIOSKAS is
    // reached only when it ends.
    static constexpr const char* ClampKey = "catacombs matrioska draggable checkpoint";

    // The fatal assertions need a void function and leave only this helper, so a calling test runs
    // on after a failure here.
    void SelectItem(const std::string& item) {
        for (auto* slot : Engine::World::Current().FindObjectsOfType<Game::ItemBehaviour>()) {
            // A slot may hold no item, or an item without a definition, so both are checked before
            // the name is read.
            if (slot->Item() && slot->Item()->ItemDefinition && slot->Item()->ItemDefinition->Name == item) {
                ASSERT_TRUE(pointer.TapUi(slot->GetGameObject())) << item;
                return;
            }
        }
        FAIL() << "no inventory slot shows " << item;
    }
    static std::string DollPath(int doll) { return "DollSorting/Dolls/Doll " + std::to_string(doll); }
    static std::string SlotPath(int slot) { return "DollSorting/Slots/Slot " + std::to_string(slot); }
    Engine::Vector3 SlotPosition(int slot) { return Object(SlotPath(slot)).GetTransform().Position(); }
    Engine::Vector3 DollPosition(int doll) { return Object(DollPath(doll)).GetTransform().Position(); }
    // The doll numbers standing in the four slots, left to right.
    std::vector<int> Row() {
        std::vector<int> row;
        for (int slot = 1; slot <= 4; ++slot) {
            const auto* doll = Component<Game::CatacombsMatrioskaPosition>(SlotPath(slot)).Matrioska();
            // Takes the last character of the name as the number, "Doll 3" giving '3' - '0' = 3,
            // which works for single digits only. An empty slot counts as 0.
            row.push_back(doll ? doll->GetGameObject().Name().back() - '0' : 0);
        }
        return row;
    }
    void DragDoll(int doll, const Engine::Vector3& to) { Drag(DollPath(doll), to); }
    // Needs the starting row, since each drag swaps two dolls: 3 1 4 2 becomes 1 3 4 2, then 1 2 4
    // 3, then 1 2 3 4. The last drag completes the order and so starts the clamp.
    void SortDolls() {
        // The row starts as 3 1 4 2.
        DragDoll(1, SlotPosition(1));
        DragDoll(2, SlotPosition(2));
        DragDoll(3, SlotPosition(3));
    }
};

TEST_F(NestingDollsTest, TheUpperHalfIsRefusedBeforeTheLowerOne) {
    Enter("DollCloset", {{"PICKED_UP_MATRIOSKA_DOWN", "PICKED_UP_MATRIOSKA_UP"}, {}, {"MatrioskaDown", "MatrioskaUp"}});
    EXPECT_EQ(Find("DollPlacing/LowerHalf"), nullptr);
    SelectItem("MatrioskaUp");
    Tap("DollPlacing");
    // A refused half stays in the inventory and sets no checkpoint, so the player can still use it
    // after the lower one.
    EXPECT_TRUE(HasItem("MatrioskaUp"));
    EXPECT_FALSE(Reached("PLACED_MATRIOSKA_UP"));
    SelectItem("MatrioskaDown");
    Tap("DollPlacing");
    EXPECT_TRUE(Reached("PLACED_MATRIOSKA_DOWN"));
    EXPECT_FALSE(HasItem("MatrioskaDown"));
    EXPECT_NE(Find("DollPlacing/LowerHalf"), nullptr);
    SelectItem("MatrioskaUp");
    Tap("DollPlacing");
    EXPECT_TRUE(Reached("PLACED_MATRIOSKA_UP"));
    EXPECT_FALSE(HasItem("MatrioskaUp"));
    // The change from the placing spot to the whole doll is looked for a couple of frames after
    // the checkpoint.
    Step(2);
    EXPECT_EQ(Find("DollPlacing"), nullptr);
    EXPECT_NE(Find("FirstDoll"), nullptr);
    ExpectNoWarnings();
}

TEST_F(NestingDollsTest, TheFirstDollOpensOnceAndTheDollsSortedClampTogether) {
    Enter("DollCloset", {{"PLACED_MATRIOSKA_UP"}});
    EXPECT_EQ(Find("DollRow/DollSorting"), nullptr);
    Tap("FirstDoll");
    EXPECT_TRUE(Triggered("FirstDoll", "Open"));
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    ASSERT_TRUE(StepUntil([] { return Reached("OPENED_MATRIOSKA"); }));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    EXPECT_EQ(Stored("catacombs first matrioska opened"), "Done");
    // An opened doll must not start its animation again, which would block the player once more.
    Tap("FirstDoll");
    EXPECT_FALSE(Controller().IsAnimationPlaying());

    Step(2);
    ASSERT_NE(Find("DollRow/DollSorting"), nullptr);
    EXPECT_EQ(Row(), (std::vector<int>{3, 1, 4, 2}));
    // Released beside its own slot only, or out of reach of another, a doll goes back.
    DragDoll(1, SlotPosition(2) + Engine::Vector3{0.3f, 0.5f, 0});
    // Doll 1 stands in slot 2, and 0.8 to the side of slot 1 is just past the 0.75 reach.
    DragDoll(1, SlotPosition(1) + Engine::Vector3{0.8f, 0, 0});
    EXPECT_EQ(Row(), (std::vector<int>{3, 1, 4, 2}));
    EXPECT_NEAR(DollPosition(1).x, SlotPosition(2).x, 1e-3);
    // Within 0.75 to the side it swaps.
    DragDoll(1, SlotPosition(1) + Engine::Vector3{0.7f, 1.0f, 0});
    EXPECT_EQ(Row(), (std::vector<int>{1, 3, 4, 2}));
    // Both dolls end on their slots' own x, so the dragged one does not stay at the 0.7 offset
    // where it was released.
    EXPECT_NEAR(DollPosition(1).x, SlotPosition(1).x, 1e-3);
    EXPECT_NEAR(DollPosition(3).x, SlotPosition(2).x, 1e-3);
    EXPECT_FALSE(Triggered("DollSorting", "ClampUp"));
    DragDoll(2, SlotPosition(2));
    DragDoll(3, SlotPosition(3));
    EXPECT_EQ(Row(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(Triggered("DollSorting", "ClampUp"));
    EXPECT_EQ(Stored(ClampKey), "Animation has begun");
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    ASSERT_TRUE(StepUntil([] { return Reached("SORTED_MATRIOSKAS"); }));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    Step(2);
    EXPECT_NE(Find("DollRow/DollsClamped"), nullptr);
    ExpectNoWarnings();
}

TEST_F(NestingDollsTest, AClampCutShortPlaysAgainOnReturn) {
    // With the opening stored as done, the first doll goes straight to "Stay" instead of waiting
    // for a tap.
    Enter("DollCloset", {{"OPENED_MATRIOSKA"}, {{"catacombs first matrioska opened", "Done"}}});
    EXPECT_TRUE(Triggered("FirstDoll", "Stay"));
    SortDolls();
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    // The game ends during the clamp, before its end.
    Reload("DollCloset");
    EXPECT_FALSE(Reached("SORTED_MATRIOSKAS"));
    // Nothing is dragged after the reload, so the clamp has to start from what was kept when it
    // first began.
    EXPECT_TRUE(Triggered("DollSorting", "ClampUp"));
    ASSERT_TRUE(StepUntil([] { return Reached("SORTED_MATRIOSKAS"); }));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
}

// A doll that the scene left in no slot is dragged back to where it was, swapping nothing.
TEST_F(NestingDollsTest, ADollInNoSlotGoesBackWithoutASwap) {
    Enter("DollCloset", {{"OPENED_MATRIOSKA"}});
    // Slot 2 holds doll 1 in the starting row. Clearing the field leaves the doll standing there
    // with no slot that knows it.
    Component<Game::CatacombsMatrioskaPosition>(SlotPath(2)).matrioska = nullptr;
    const Engine::Vector3 start = DollPosition(1);
    DragDoll(1, SlotPosition(1));
    EXPECT_TRUE(Warned(Game::CatacombsDraggableMatrioska::NoSlotWarning));
    EXPECT_NEAR(DollPosition(1).x, start.x, 1e-3);
    // Doll 3 must keep slot 1: a swap would have no slot to send it to. The row therefore reads 3
    // 0 4 2, with 0 for the emptied slot.
    EXPECT_NEAR(DollPosition(3).x, SlotPosition(1).x, 1e-3);
    EXPECT_EQ(Row(), (std::vector<int>{3, 0, 4, 2}));
}

}  // namespace
