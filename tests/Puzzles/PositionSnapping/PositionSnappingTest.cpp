#include "Engine/Render/SpriteRenderer.h"
#include "Puzzles/PositionSnapping/PositionObjectSnapping.h"
#include "tests/Puzzles/Common/DemoSceneTestSupport.h"

namespace {

class PositionSnappingTest : public DemoSceneTest {
protected:
    static std::string Block(int number) { return "Slot Board/Blocks/Slot Block " + std::to_string(number); }
    static std::string Slot(int number) { return "Slots/Slot " + std::to_string(number); }

    // The number of the slot the block lies on (0 for none).
    int SlotOf(int block) const {
        for (int slot = 1; slot <= 9; ++slot)
            if (PositionOf(Block(block)) == PositionOf(Slot(slot))) return slot;
        return 0;
    }
    std::vector<int> EmptySlots() const {
        std::vector<int> empty;
        for (int slot = 1; slot <= 9; ++slot)
            if (Get<Game::PositionObjectSnapping>(Slot(slot)).isEmpty) empty.push_back(slot);
        return empty;
    }
    // Drags the block from its centre over the board and drops it on the slot.
    void Move(int block, int slot) {
        DragAlong({PositionOf(Block(block)), {0, 3, 0}, PositionOf(Slot(slot))}, 5);
    }
};

TEST_F(PositionSnappingTest, BlocksSnapOnlyIntoTheEmptySlotAndTheBoardIsSolvedAndKept) {
    LoadDemo("EmptySlotBoard");
    ExpectCleanLog();
    int completed = 0;
    auto subscription = Get<Game::PositionObjectSnappingRoot>("Slot Board").Completed.Subscribe(
        [&completed](void*, const Engine::EventArgs&) { ++completed; });
    ASSERT_EQ(EmptySlots(), std::vector<int>{9});

    // Dropped on an occupied slot, back on its own, or off the board: it returns, nothing is kept.
    const int onSlot = SlotOf(1);
    for (const Engine::Vector3& drop : {PositionOf(Slot(SlotOf(2))), PositionOf(Slot(onSlot)), Engine::Vector3{5, -3, 0}}) {
        DragAlong({PositionOf(Block(1)), drop}, 5);
        EXPECT_EQ(SlotOf(1), onSlot);
    }
    EXPECT_FALSE(Environment().Get(Game::EmptySlotKey).has_value());
    EXPECT_FALSE(Environment().Get("Slot Block 1").has_value());

    // While dragged the block's picture is drawn above the others.
    auto& picture = Get<Engine::SpriteRenderer>(Block(4) + "/Picture");
    pointer.PressAtWorld(PositionOf(Block(4)) + Engine::Vector3{0.3f, 0.2f, 0});
    world.Step();
    EXPECT_EQ(picture.SortingOrder(), 11);
    pointer.Release();
    world.Step();
    EXPECT_EQ(picture.SortingOrder(), 1);

    // Block 3 lies on slot 1, across the board from the empty slot 9: it snaps from anywhere.
    const int left = SlotOf(3);
    ASSERT_EQ(left, 1);
    Move(3, 9);
    EXPECT_EQ(SlotOf(3), 9);
    EXPECT_EQ(EmptySlots(), std::vector<int>{left});
    EXPECT_EQ(Environment().Get("Slot Block 3"), "1.6 -2.1 0");
    EXPECT_EQ(Environment().Get(Game::EmptySlotKey), "Slot " + std::to_string(left));

    // A new run of the game: the stored arrangement is back, with its one empty slot.
    std::vector<int> arrangement;
    for (int block = 1; block <= 8; ++block) arrangement.push_back(SlotOf(block));
    RestartInDemo("EmptySlotBoard");
    ExpectCleanLog();
    for (int block = 1; block <= 8; ++block) EXPECT_EQ(SlotOf(block), arrangement[block - 1]) << block;
    EXPECT_EQ(EmptySlots(), std::vector<int>{left});
    subscription = Get<Game::PositionObjectSnappingRoot>("Slot Board").Completed.Subscribe(
        [&completed](void*, const Engine::EventArgs&) { ++completed; });

    // Solve: fill the empty slot with the block that belongs there; from the last slot, move any
    // misplaced block out.
    for (int moves = 0; moves < 20; ++moves) {
        const int empty = EmptySlots().at(0);
        int block = 0;
        if (empty != 9) {
            block = empty;
        } else {
            for (int candidate = 1; candidate <= 8 && !block; ++candidate)
                if (SlotOf(candidate) != candidate) block = candidate;
        }
        if (!block) break;
        EXPECT_EQ(completed, 0);
        Move(block, empty);
        ASSERT_EQ(SlotOf(block), empty);
    }
    for (int block = 1; block <= 8; ++block) EXPECT_EQ(SlotOf(block), block);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(StatusText(), "Solved!");
}

TEST_F(PositionSnappingTest, StoredValuesThatNameNothingKeepTheScenesWithAWarning) {
    LoadDemo("EmptySlotBoard");
    const Engine::Vector3 authored = PositionOf(Block(2));
    Environment().Set(Game::EmptySlotKey, "Slot 10");
    Environment().Set("Slot Block 2", "1,5 2");
    RestartInDemo("EmptySlotBoard");
    EXPECT_EQ(EmptySlots(), std::vector<int>{9});
    EXPECT_EQ(PositionOf(Block(2)), authored);
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "\"Slot 10\" is none of the slots"));
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "\"1,5 2\" of \"Slot Block 2\""));
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning), 2u);
}

}  // namespace
