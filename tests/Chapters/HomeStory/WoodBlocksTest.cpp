/*
 * Plays the wood board: blocks are dragged between squares, snap to a free one in reach or go
 * back, and open the switch with the chest key once all three stand on marked squares. Saved
 * squares live in the environment under the block's name and are read when the room is entered, so
 * a test that needs them sets them before EnterOpened.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Wood/HomeStoryWood.h"
#include "Engine/Core/Transform.h"
#include "HomeRoomTestSupport.h"

namespace {

// The wood board in the workshop's box, as shipped: three blocks on the left of a 4 x 3 board,
// to be moved onto the three marked squares at the top right.
class WoodBlocksTest : public HomeRoomTest {
protected:
    static constexpr const char* Board = "WoodBlocks/WoodBoard";

    // BallRunDone must be seeded before entering, or the room shows the closed box and the board's
    // paths find nothing.
    void EnterOpened() {
        Seed({"BallRunDone"});
        Enter("HomeWorkshopWood");
    }
    Engine::Vector3 At(const std::string& object) { return Find(std::string(Board) + "/" + object)->GetTransform().Position(); }
    Game::HomeStoryWoodBlock& Block(const std::string& name) {
        return Component<Game::HomeStoryWoodBlock>(std::string(Board) + "/Blocks/" + name);
    }
    std::string SquareOf(const std::string& block) { return Block(block).CurrentSquare()->GetGameObject().Name(); }
    // The drag starts from where the block stands now, so a block can be dropped several times in
    // a row.
    void DropAt(const std::string& block, const Engine::Vector3& point) {
        pointer.DragWorld(At("Blocks/" + block), point, 5);
    }
    void DropOn(const std::string& block, const std::string& square) { DropAt(block, At("Squares/" + square)); }
};

TEST_F(WoodBlocksTest, TheBoxStaysShutUntilTheBallRunIsDone) {
    Enter("HomeWorkshopWood");
    EXPECT_NE(Find("WoodBlocks/ClosedBox"), nullptr);
    EXPECT_EQ(Find(Board), nullptr);
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(WoodBlocksTest, ABlockSnapsOnlyToAFreeSquareInReachAndSavesIt) {
    EnterOpened();
    const Engine::Vector3 free = At("Squares/Square20");
    const Engine::Vector3 betweenTakenOnes = (At("Squares/Square00") + At("Squares/Square01")) * 0.5f;
    struct Drop {
        Engine::Vector3 point;
        const char* square;
    };
    // 0.7 from the free square (and nearer its own), between two taken squares, then 0.6 across
    // and 0.6 down from the free one.
    for (const Drop& drop : {Drop{free - Engine::Vector3{0.7f, 0, 0}, "Square10"}, Drop{betweenTakenOnes, "Square10"},
                             Drop{free + Engine::Vector3{-0.6f, 0.6f, 0}, "Square20"}}) {
        DropAt("Beech", drop.point);
        EXPECT_EQ(SquareOf("Beech"), drop.square) << drop.point.x << ", " << drop.point.y;
        EXPECT_FLOAT_EQ(At("Blocks/Beech").x, At(std::string("Squares/") + drop.square).x);
    }
    EXPECT_EQ(Environment().Get("wood_block_Beech"), "Square20");

    // Onto another block's square: back to its own, nothing saved.
    DropOn("Oak", "Square20");
    EXPECT_EQ(SquareOf("Oak"), "Square00");
    EXPECT_FALSE(Environment().Get("wood_block_Oak").has_value());
    EXPECT_FALSE(Reached("WoodBlocksSolved"));
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(WoodBlocksTest, EveryBlockOnAMarkedSquareInAnyOrderOpensTheSwitchOnce) {
    EnterOpened();
    // The marked squares are 22, 31 and 32, and it does not matter which block stands on which.
    // Two of three are not enough.
    DropOn("Pine", "Square22");
    DropOn("Oak", "Square31");
    EXPECT_FALSE(Reached("WoodBlocksSolved"));
    DropOn("Beech", "Square32");
    ASSERT_TRUE(Reached("WoodBlocksSolved"));
    // The solved board replaces the game and its switch animation blocks the room: it is running
    // after 0.3 seconds and over after 1.3, with DONE stored.
    world.StepSeconds(0.3);
    ASSERT_NE(Find("WoodBlocks/SolvedBoard/WoodSwitch"), nullptr);
    EXPECT_TRUE(Game::GameController::Instance().IsAnimationPlaying());
    world.StepSeconds(1);
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());
    EXPECT_EQ(Environment().Get("Wood switch with key"), "DONE");

    Tap("KeySpot/WoodKey/ChestKey");
    // The pick-up takes some frames after the tap, so the test steps until its checkpoint is
    // reached.
    ASSERT_TRUE(StepUntil([] { return Reached("PICKED_UP_CHEST_KEY"); }));
    EXPECT_TRUE(Inventory().HasItem("ChestKey"));
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(WoodBlocksTest, SavedSquaresComeBackAndAnUnknownOneKeepsTheBlocksOwn) {
    Environment().Set("wood_block_Oak", "Square31");
    // A name that matches no square is reported with a warning, and Beech stays on Square10, where
    // the scene puts it.
    Environment().Set("wood_block_Beech", "Nowhere");
    EnterOpened();
    EXPECT_EQ(SquareOf("Oak"), "Square31");
    EXPECT_FLOAT_EQ(At("Blocks/Oak").y, At("Squares/Square31").y);
    EXPECT_EQ(SquareOf("Beech"), "Square10");
    EXPECT_FLOAT_EQ(At("Blocks/Beech").x, At("Squares/Square10").x);
    EXPECT_TRUE(Warned("Square with name Nowhere not found!"));

    // The freed editor square of Oak takes a block again.
    DropOn("Pine", "Square00");
    EXPECT_EQ(SquareOf("Pine"), "Square00");
    EXPECT_FALSE(Reached("WoodBlocksSolved"));
}

}  // namespace
