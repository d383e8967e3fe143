/*
 * Tests the row of turning blocks in the Gallery, first the counting rules and then taps in the
 * room. A block's pose is its number of taps times its angle, and it stands right when the taps
 * add up to whole turns. One stored text holds the counts of all four blocks and is rewritten as
 * soon as a tap is taken, so the next visit can rebuild the row from it. When a turn leaves every
 * block right, the row is solved, the urn falls and the Ankh appears.
 */
#include "Chapters/Chapter9/Stories/DesertStory/RotationBlocks/DesertRotationBlocks.h"
#include "Chapters/Chapter9/Stories/DesertStory/RotationBlocks/RotationRules.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/Random.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

#include <cmath>

namespace {

namespace RotationRules = Game::RotationRules;
constexpr const char* CountsKey = "desert gallery blocks";

TEST(RotationRulesTest, ABlockIsInPlaceAfterWholeTurnsAndEveryAngleGivesAStep) {
    // 360 / 90 gives 4 steps a turn, so 8 taps are two turns; 5 taps leave one step over.
    EXPECT_TRUE(RotationRules::InPlace(8, 90));
    EXPECT_FALSE(RotationRules::InPlace(5, 90));
    EXPECT_TRUE(RotationRules::InPlace(12, 60));
    EXPECT_FALSE(RotationRules::InPlace(4, 60));
    EXPECT_TRUE(RotationRules::InPlace(0, 90));
    // 0 cannot divide 360, and 360 / 400 rounds down to 0 steps; either would break a later
    // division by the steps, hence at least 1.
    for (float angle : {0.0f, 400.0f, -90.0f}) EXPECT_GE(RotationRules::StepsPerTurn(angle), 1) << angle;
    EXPECT_EQ(RotationRules::StepsPerTurn(-90), 4);
}

TEST(RotationRulesTest, MissingOrUnreadablePartsCountAsNone) {
    EXPECT_EQ(RotationRules::ParseCounts("3_0_4", 3), (std::vector<int>{3, 0, 4}));
    EXPECT_EQ(RotationRules::ParseCounts("8", 3), (std::vector<int>{8, 0, 0}));
    // x cannot be read and -1 is negative, so both become 0; the 9 is a fourth part where three
    // are wanted and is dropped.
    EXPECT_EQ(RotationRules::ParseCounts("x_2_-1_9", 3), (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(RotationRules::FormatCounts({3, 0, 4}), "3_0_4");
}

class RotationBlocksTest : public DesertRoomTest {
protected:
    // Blocks are numbered from 1 in the scene, so block 1 owns the first count in the text.
    float Turn(int block) {
        return Object("Row/Block" + std::to_string(block)).GetTransform().EulerAngles().z;
    }
    void TapAndTurn(int block) {
        Tap("Row/Block" + std::to_string(block));
        // A tap on a turning block is ignored, so a second tap on the same block has to wait for
        // the turn to end.
        ASSERT_TRUE(StepUntil([&] { return !Get<Game::DesertRotationBlock>("Row/Block" + std::to_string(block))->IsLerping(); }, 2));
    }
};

TEST_F(RotationBlocksTest, TurningEveryBlockUprightDropsTheUrnAndGivesTheAnkh) {
    // Blocks of 90, 90, 120 and 90 degrees.
    Enter("Gallery", {{"SOLVED_ELEMENTS"}, {{CountsKey, "3_0_2_1"}}, {}});
    // 3 taps of 90 degrees make 270, and 2 taps of 120 make 240.
    EXPECT_NEAR(Turn(1), 270, 0.5);
    EXPECT_NEAR(Turn(3), 240, 0.5);
    TapAndTurn(1);
    EXPECT_EQ(Stored(CountsKey), "4_0_2_1");
    TapAndTurn(3);
    TapAndTurn(4);
    TapAndTurn(4);
    // Blocks 1 to 3 stand right with 4, 0 and 3 taps; block 4 has 3 of the 4 it needs.
    EXPECT_FALSE(Reached("SOLVED_ROTATION_BLOCKS"));
    TapAndTurn(4);
    EXPECT_EQ(Stored(CountsKey), "4_0_3_4");
    EXPECT_TRUE(Reached("SOLVED_ROTATION_BLOCKS"));

    ASSERT_TRUE(StepUntil([&] { return Find("UrnSpot/UrnFalling/Urn") && !Animating(); }, 3));
    ASSERT_TRUE(StepUntil([&] { return Find("AnkhSpot/AnkhLying/Ankh") != nullptr; }, 1));
    Tap("AnkhSpot/AnkhLying/Ankh");
    EXPECT_TRUE(StepUntil([&] { return Owns("Ankh"); }, 2));
    ExpectNoWarnings();
}

TEST_F(RotationBlocksTest, TheFirstVisitShufflesOnceAndTheNextRestoresIt) {
    Engine::Random::Seed(7);
    Enter("Gallery", {{"SOLVED_ELEMENTS"}, {}, {}});
    const auto shuffle = Stored(CountsKey);
    ASSERT_TRUE(shuffle);
    const auto counts = RotationRules::ParseCounts(*shuffle, 4);
    // Writing the parsed counts gives the same text again, so the stored shuffle has exactly four
    // readable parts.
    EXPECT_EQ(RotationRules::FormatCounts(counts), *shuffle);
    for (int count : counts) EXPECT_LE(count, 4);
    const float first = Turn(2);
    // Block 2 turns by 90 degrees, so a shuffle made of whole taps leaves no remainder.
    EXPECT_NEAR(std::fmod(first, 90.0f), 0, 0.5);

    Enter("Gallery");
    EXPECT_EQ(Stored(CountsKey), shuffle);
    EXPECT_NEAR(Turn(2), first, 0.5);
    EXPECT_FALSE(Reached("SOLVED_ROTATION_BLOCKS")) << "only a turn judges the row";
}

TEST_F(RotationBlocksTest, AShortStoredTextIsReadWithZerosAndRewritten) {
    Enter("Gallery", {{"SOLVED_ELEMENTS"}, {{CountsKey, "8"}}, {}});
    // The full text is written on entry, before any tap.
    EXPECT_EQ(Stored(CountsKey), "8_0_0_0");
    EXPECT_NEAR(Turn(1), 0, 0.5) << "8 clicks of 90 degrees are whole turns";
    TapAndTurn(1);
    // A tap first drops the whole turns and then adds one: 8 becomes 0, then 1. A count of 3
    // becomes 4 and is not set back to 0, so tapped blocks stay between 1 and 4.
    EXPECT_EQ(Stored(CountsKey), "1_0_0_0");
    EXPECT_FALSE(Reached("SOLVED_ROTATION_BLOCKS"));
}

TEST_F(RotationBlocksTest, ATapWhileTurningIsIgnored) {
    Enter("Gallery", {{"SOLVED_ELEMENTS"}, {{CountsKey, "1_0_0_0"}}, {}});
    Tap("Row/Block2");
    Tap("Row/Block2");
    // The first tap is stored while the block is still turning, and the second adds nothing.
    EXPECT_EQ(Stored(CountsKey), "1_1_0_0");
}

// Counts at the limit of int are read by their turns short of a whole round; a tap goes on from
// there rather than past the limit.
TEST_F(RotationBlocksTest, CountsAtTheLimitTurnOnWithoutOverflow) {
    Enter("Gallery", {{"SOLVED_ELEMENTS"}, {{CountsKey, "2147483647_2147483647_2147483647_2147483647"}}, {}});
    EXPECT_NEAR(Turn(1), 270, 0.5) << "2147483647 taps of 90 degrees are three short of whole turns";
    // 2147483647 leaves 1 when divided by the 3 steps of a 120 degree block, so it stands one step
    // on.
    EXPECT_NEAR(Turn(3), 120, 0.5);
    TapAndTurn(1);
    // 3 taps short of a round plus this one make 4; the untouched blocks keep their large counts
    // in the text.
    EXPECT_EQ(Stored(CountsKey), "4_2147483647_2147483647_2147483647");
    EXPECT_NEAR(Turn(1), 0, 0.5);
}

}  // namespace
