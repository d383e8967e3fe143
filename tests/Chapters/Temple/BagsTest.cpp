#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Bags/BagBehaviour.h"
#include "Engine/Core/World.h"

namespace {

using Game::BagBehaviour;

class BagsTest : public TempleRoomTest {
protected:
    BagBehaviour& Bag(int n) { return Get<BagBehaviour>("Bags/Bag" + std::to_string(n)); }
    float Height(int n) { return PositionOf("Bags/Bag" + std::to_string(n)).y; }
    void Move(int n) {
        Tap("Bags/Bag" + std::to_string(n));
        ASSERT_TRUE(StepUntil([&] { return Bag(n).State() == BagBehaviour::BagState::IDLE; }));
    }
};

// Bags 1 and 2 have three heights (2, 1.3, 0.6), bag 3 four (2, 1.5, 1, 0.5); they start at 0, 1
// and 3 and are right at 2, 0 and 1. Only one bag moves at a time; the checkpoint is reached when
// the last move ends.
TEST_F(BagsTest, EveryBagAtItsHeightSolvesTheBags) {
    EnterBefore("Cabin", "SOLVED_BAGS");
    EXPECT_NEAR(Height(3), 0.5f, 0.001f);
    Tap("Bags/Bag1");
    EXPECT_EQ(Stored("temple bag 1"), "1") << "stored when the move starts";
    EXPECT_EQ(Bag(1).State(), BagBehaviour::BagState::MOVING);
    Tap("Bags/Bag2");  // while bag 1 moves
    EXPECT_EQ(Stored("temple bag 2"), "<none>");
    ASSERT_TRUE(StepUntil([&] { return Bag(1).State() == BagBehaviour::BagState::IDLE; }));
    EXPECT_FLOAT_EQ(Height(1), 1.3f);

    Move(1);
    Move(2);
    Move(2);  // 1 -> 2 -> 0: from the lowest height to the highest in one move
    EXPECT_FLOAT_EQ(Height(2), 2.0f);
    Move(3);  // 3 -> 0
    EXPECT_EQ(Stored("temple bag 3"), "0");
    Tap("Bags/Bag3");
    EXPECT_FALSE(HasReached("SOLVED_BAGS")) << "reached at the end of the move, not at the tap";
    ASSERT_TRUE(StepUntil([&] { return HasReached("SOLVED_BAGS"); }));
    EXPECT_FLOAT_EQ(Height(3), 1.5f);

    Tap("Bags/Bag1");  // solved: taps do nothing
    Step(3);
    EXPECT_EQ(Stored("temple bag 1"), "2");
    EXPECT_EQ(Bag(1).State(), BagBehaviour::BagState::IDLE);
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Leaving during a move shows the bag at its new height on the next visit.
TEST_F(BagsTest, TheHeightIsStoredAtTheStartOfAMove) {
    EnterBefore("Cabin", "SOLVED_BAGS");
    Tap("Bags/Bag2");
    Enter("Cabin");
    EXPECT_FLOAT_EQ(Height(2), 0.6f);
}

// A stored index that is no number, or beyond the bag's heights, reads as its start position,
// with a warning naming it.
TEST_F(BagsTest, AnUnreadableOrOutOfRangeHeightReadsAsTheStart) {
    EnterBefore("Cabin", "SOLVED_BAGS", {{}, {{"temple bag 1", "-1"}, {"temple bag 2", "high"}, {"temple bag 3", "4"}}, {}});
    EXPECT_FLOAT_EQ(Height(1), 2.0f);
    EXPECT_FLOAT_EQ(Height(2), 1.3f);
    EXPECT_FLOAT_EQ(Height(3), 0.5f);
    Move(3);  // from its start, 3 -> 0
    EXPECT_EQ(Stored("temple bag 3"), "0");
    EXPECT_FLOAT_EQ(Height(3), 2.0f);
    for (const char* key : {"\"-1\" of \"temple bag 1\"", "\"high\" of \"temple bag 2\"", "\"4\" of \"temple bag 3\""}) {
        EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, key)) << key;
    }
}

}  // namespace
