/*
 * Plays the sliding tiles board by tapping tiles and comparing their positions once they rest. It
 * checks which taps move a tile, that the last tile home solves the board, and that the solved
 * picture's slide plays on the first visit only.
 */
#include "Chapters/Chapter9/Stories/DesertStory/SlidingTiles/DesertTileSliding.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

namespace {

class SlidingTilesTest : public DesertRoomTest {
protected:
    void EnterBoard(std::map<std::string, std::string> environment = {}) {
        Enter("SlidingTiles", {{"SOLVED_ELEMENTS"}, std::move(environment), {}});
        Step(2);
    }
    std::string TilePath(int tile) { return "Tiles/Tile" + std::to_string(tile); }
    Engine::Vector3 Where(int tile) { return Object(TilePath(tile)).GetTransform().Position(); }
    // A refused tap also passes, since a tile that never moved is at rest; tests therefore compare
    // positions or flags afterwards.
    void Slide(int tile) {
        Tap(TilePath(tile));
        ASSERT_TRUE(StepUntil([&] { return !Get<Game::DesertTileSliding>(TilePath(tile))->IsMoving(); }, 2)) << tile;
    }
};

TEST_F(SlidingTilesTest, SlidingEveryTileHomeSolvesTheBoardAndThePictureSlidesOnce) {
    EnterBoard();
    // The order matters, because each tile must be beside the empty slot when its turn comes. Tile
    // 4 moves twice, and the board stays unsolved until tile 8 follows.
    for (int tile : {4, 2, 1, 4, 5}) Slide(tile);
    EXPECT_FALSE(Reached("SOLVED_SLIDING_TILES"));
    Slide(8);
    EXPECT_TRUE(Reached("SOLVED_SLIDING_TILES"));

    ASSERT_TRUE(StepUntil([&] { return Find("TilesSpot/SlidingTilesSolved/SolvedPicture") != nullptr; }, 1));
    EXPECT_TRUE(Animating()) << "the slide blocks navigation and hints";
    ASSERT_TRUE(StepUntil([&] { return !Animating(); }, 2));
    EXPECT_EQ(Stored("Desert Tile Sliding Solved"), "DONE");
    ExpectNoWarnings();

    // The stored DONE makes the picture stand in its final place at once.
    Enter("SlidingTiles");
    Step(2);
    EXPECT_FALSE(Animating());
    EXPECT_TRUE(Get<Engine::Animator>("TilesSpot/SlidingTilesSolved/SolvedPicture")->WasTriggerSet("Idle"));

    Enter("Gallery");
    EXPECT_NE(Find("ToPharaohShelf"), nullptr);
}

TEST_F(SlidingTilesTest, OnlyATileBesideTheEmptySlotSlides) {
    EnterBoard();
    const auto diagonal = Where(2);
    Slide(2);
    // Compared exactly, as a refused tile must not move at all.
    EXPECT_EQ(Where(2), diagonal);
    const auto beside = Where(4);
    Slide(4);
    EXPECT_NE(Where(4), beside);
    Slide(4);  // back into the slot it left
    EXPECT_EQ(Where(4), beside);
}

TEST_F(SlidingTilesTest, ATapWhileTheTileSlidesDoesNothing) {
    EnterBoard();
    const auto start = Where(4);
    Tap(TilePath(4));
    Tap(TilePath(4));
    ASSERT_TRUE(StepUntil([&] { return !Get<Game::DesertTileSliding>(TilePath(4))->IsMoving(); }, 2));
    // One slide is 1.4 units down. A second accepted tap would have sent the tile elsewhere, as
    // the slot it left is free again.
    EXPECT_NEAR(Where(4).y, start.y - 1.4f, 0.02f);
}

}  // namespace
