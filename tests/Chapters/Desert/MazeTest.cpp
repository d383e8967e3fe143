/*
 * Plays the scarab maze in two ways: as a player, tapping the scarab and dragging blocks in the
 * plinth scene, and as bare rules, calling MazeRules with small made-up grids. In the scene a tap
 * moves the scarab one cell ahead or, if that cell is blocked, turns it; blocks are dragged to
 * shape its path, and reaching the way out stores the cells of the three pieces along with the
 * checkpoint. Stepping between inputs matters, since the scarab ignores taps during a movement.
 * The rule tests need no scene: they pass the cell types as a function.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeGridBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazePuzzleControllerBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeResetterBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeRules.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MovableBlockBehaviour.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/ScarabBehaviour.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Tilemap.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

namespace {

using Engine::Vector3Int;
using Game::MazeTileType;

constexpr const char* Solved = "SOLVED_SCARAB_MAZE";
constexpr const char* ScarabKey = "desert maze scarab";
constexpr const char* Block1Key = "desert maze block 1";
constexpr const char* Block2Key = "desert maze block 2";

// The shipped maze: cell (x, y) is centred at (x - 3.6, y - 1.8) in the plinth scene.
Engine::Vector3 CellCenter(int x, int y) { return {x - 3.6f, y - 1.8f, 0}; }

class MazeTest : public DesertRoomTest {
protected:
    // Looked up again on each call, so the helper stays valid after a scene load has replaced the
    // maze's objects.
    Game::ScarabBehaviour& Scarab() { return *world.GetWorld().FindObjectOfType<Game::ScarabBehaviour>(); }
    Game::MovableBlockBehaviour& Block(const std::string& name) {
        return *Object(name).GetComponent<Game::MovableBlockBehaviour>();
    }
    Game::MazeResetterBehaviour& Trapdoor() { return *Object("Trapdoor").GetComponent<Game::MazeResetterBehaviour>(); }

    // The 0.4 s after each tap lets the step finish; a tap that comes earlier is ignored and would
    // spoil the count.
    void TapScarab(int times = 1) {
        for (int i = 0; i < times; ++i) {
            Tap("Scarab");
            world.StepSeconds(0.4);
        }
    }
    void DragBlock(Vector3Int from, Vector3Int to) {
        pointer.DragWorld(CellCenter(from.x, from.y), CellCenter(to.x, to.y));
        world.StepSeconds(0.4);
    }
    // Compares world positions with cell centres, so it checks where the piece is placed, while
    // CurrentPosition is the cell the piece holds for itself.
    void ExpectAt(const Engine::Component& piece, int x, int y) {
        const Engine::Vector3 position = piece.GetTransform().Position();
        EXPECT_NEAR(position.x, CellCenter(x, y).x, 1e-3) << piece.GetGameObject().Name();
        EXPECT_NEAR(position.y, CellCenter(x, y).y, 1e-3) << piece.GetGameObject().Name();
    }
    // Everything up to the last tap: the scarab at (5, 3) facing the way out.
    void WalkToTheWayOut() {
        // From (1, 0) facing up, three taps lead to (1, 3). Directions are numbered 0 right, 1 up,
        // 2 left, 3 down, and a blocked scarab turns to the next number, 3 wrapping to 0.
        TapScarab(3);
        EXPECT_EQ(Scarab().CurrentPosition, Vector3Int(1, 3, 0));
        TapScarab(2);  // a wall ahead, then another: left, then down
        EXPECT_EQ(Scarab().CurrentDirectionIndex(), 3);
        // Block1 goes below the scarab, so that its next tap turns it from down to right. Block2
        // leaves (4, 3), which lies on the row the scarab then follows from (1, 3) to (5, 3).
        DragBlock({2, 2, 0}, {1, 2, 0});
        DragBlock({4, 3, 0}, {4, 2, 0});
        EXPECT_EQ(Block("Block1").CurrentPosition, Vector3Int(1, 2, 0));
        EXPECT_EQ(Block("Block2").CurrentPosition, Vector3Int(4, 2, 0));
        TapScarab(1);  // the block behind it turns it right
        TapScarab(4);
        TapScarab(1);  // the wall turns it up
        EXPECT_EQ(Scarab().CurrentPosition, Vector3Int(5, 3, 0));
        EXPECT_EQ(Scarab().CurrentDirectionIndex(), 1);
    }
};

TEST_F(MazeTest, SolvedByTapsAndDragsStoresTheCellsAndMovesOnAfterOneSecond) {
    Enter("SphinxPlinth");
    EXPECT_TRUE(WarningsAndErrors().empty());
    WalkToTheWayOut();
    EXPECT_FALSE(Reached(Solved));

    // Tapped directly and stepped 0.3 s, not TapScarab's 0.4, to keep the one-second wait
    // measurable: 0.9 s later the plinth is still shown, another 0.2 s later the Sphinx.
    Tap("Scarab");
    world.StepSeconds(0.3);  // the step onto the way out ends
    EXPECT_TRUE(Reached(Solved));
    EXPECT_EQ(Stored(ScarabKey), "5,5,0");  // one cell beyond the way out
    EXPECT_EQ(Stored(Block1Key), "1,2,0");
    EXPECT_EQ(Stored(Block2Key), "4,2,0");
    EXPECT_FALSE(Scarab().IsInteractable);

    world.StepSeconds(0.9);
    EXPECT_EQ(CurrentRoomScene(), "SphinxPlinth");
    world.StepSeconds(0.2);
    EXPECT_EQ(CurrentRoomScene(), "Sphinx");
}

TEST_F(MazeTest, TapsWhileSomethingMovesAndTapsAgainstWallsOnlyTurn) {
    Enter("SphinxPlinth");
    Tap("Scarab");
    Tap("Scarab");  // still walking: ignored
    world.StepSeconds(0.4);
    EXPECT_EQ(Scarab().CurrentPosition, Vector3Int(1, 1, 0));

    // A block moving next to it keeps the scarab still.
    TapScarab(2);
    TapScarab(2);
    // The drag is done by hand because DragBlock waits for the block to settle, and here the
    // scarab must be tapped while Block1 is still on its way.
    pointer.PressAtWorld(CellCenter(2, 2));
    pointer.MoveToWorld(CellCenter(1, 2));
    pointer.Hold(2);
    EXPECT_EQ(Block("Block1").State, Game::MovableBlockState::TRANSLATING);
    pointer.Release();
    Tap("Scarab");
    world.StepSeconds(0.4);
    // Position and direction are both checked, as an accepted tap would have changed one or the
    // other: a step down or a turn to 0.
    EXPECT_EQ(Scarab().CurrentPosition, Vector3Int(1, 3, 0));
    EXPECT_EQ(Scarab().CurrentDirectionIndex(), 3);

    // Facing the block: it turns, and never pushes it.
    TapScarab(1);
    EXPECT_EQ(Scarab().CurrentDirectionIndex(), 0);
    EXPECT_EQ(Block("Block1").CurrentPosition, Vector3Int(1, 2, 0));
}

TEST_F(MazeTest, ResetRebuildsTheAuthoredLayoutAndIgnoresASecondPress) {
    Enter("SphinxPlinth");
    TapScarab(2);
    DragBlock({4, 3, 0}, {4, 2, 0});

    Tap("ResetButton");
    Tap("ResetButton");  // still playing: ignored
    // Counted from the presses, the trapdoor is closing at 0.1 s, opening at 0.8 s and open at 1.5
    // s. The pieces are checked once it is open.
    world.StepSeconds(0.1);  // the press reaches its actuation time
    EXPECT_EQ(Trapdoor().State, Game::MazeResetterState::CLOSING);
    world.StepSeconds(0.7);
    EXPECT_EQ(Trapdoor().State, Game::MazeResetterState::OPENING);
    world.StepSeconds(0.7);
    EXPECT_EQ(Trapdoor().State, Game::MazeResetterState::OPEN);

    ExpectAt(Scarab(), 1, 0);
    EXPECT_EQ(Scarab().CurrentDirectionIndex(), 1);
    ExpectAt(Block("Block2"), 4, 3);
    TapScarab(1);
    EXPECT_EQ(Scarab().CurrentPosition, Vector3Int(1, 1, 0));  // the new maze plays
    EXPECT_FALSE(Stored(ScarabKey));
}

TEST_F(MazeTest, ReturningBeforeSolvingStartsFromTheSceneLayout) {
    Enter("SphinxPlinth");
    TapScarab(2);
    DragBlock({4, 3, 0}, {4, 2, 0});
    // Loading the scene anew drops the half-played layout, since cells are stored on solving and
    // not during play.
    world.LoadScene("DesertSphinxPlinth");
    world.Step();
    world.StepSeconds(0.6);
    ExpectAt(Scarab(), 1, 0);
    ExpectAt(Block("Block2"), 4, 3);
}

TEST_F(MazeTest, ReturningAfterSolvingShowsTheStoredCellsClosedAndStill) {
    Enter("SphinxPlinth", {{Solved}, {{ScarabKey, "5,5,0"}, {Block1Key, "1,2,0"}, {Block2Key, "4,2,0"}}, {}});
    EXPECT_TRUE(WarningsAndErrors().empty());
    ExpectAt(Scarab(), 5, 5);
    ExpectAt(Block("Block1"), 1, 2);
    ExpectAt(Block("Block2"), 4, 2);
    EXPECT_EQ(Trapdoor().State, Game::MazeResetterState::CLOSED);
    EXPECT_FALSE(Scarab().IsInteractable);
    EXPECT_FALSE(Block("Block1").IsInteractable);

    // Two seconds are longer than the 1.5 s of a full reset and the one-second wait after solving,
    // so neither a reset nor another scene change can slip by.
    Tap("ResetButton");
    world.StepSeconds(2);
    EXPECT_EQ(Trapdoor().State, Game::MazeResetterState::CLOSED);
    EXPECT_EQ(CurrentRoomScene(), "SphinxPlinth");
}

TEST_F(MazeTest, ASolvedMazeWithAMissingOrMalformedCellKeepsTheScenePositionWithAWarning) {
    // The scarab's cell has a word in place of a number and Block2's is absent. Each piece falls
    // back alone: Block1 still takes its stored (1, 2).
    Enter("SphinxPlinth", {{Solved}, {{ScarabKey, "5,five,0"}, {Block1Key, "1,2,0"}}, {}});
    ExpectAt(Scarab(), 1, 0);
    ExpectAt(Block("Block1"), 1, 2);
    ExpectAt(Block("Block2"), 4, 3);
    EXPECT_TRUE(Warned(ScarabKey));
    EXPECT_TRUE(Warned(Block2Key));
}

// The scarab walks into every edge of the shipped maze; the wall tiles on the edges it meets are
// taken away first, so only the rule keeps it on the maze's own cells.
TEST_F(MazeTest, TheScarabNeverLeavesTheMazeCellsEvenWhereAnEdgeHasNoWall) {
    Enter("SphinxPlinth");
    auto* grid = world.GetWorld().FindObjectOfType<Game::MazeGridBehaviour>();
    ASSERT_NE(grid, nullptr);
    // The four cells lie just outside the scarab's path: below its start, left of and above (1,
    // 3), and right of (5, 3).
    for (const Vector3Int cell : {Vector3Int(1, -1, 0), Vector3Int(0, 3, 0), Vector3Int(1, 4, 0), Vector3Int(6, 3, 0)})
        grid->tilemap->SetTile(cell, nullptr);

    const auto tapAndCheck = [&](int taps) {
        // Ends early once solved, because the solved scarab goes one cell beyond the finish, where
        // the road-or-finish check need not hold.
        for (int i = 0; i < taps && !Reached(Solved); ++i) {
            TapScarab(1);
            const auto type = grid->GetCellType(Scarab().CurrentPosition);
            EXPECT_TRUE(type == MazeTileType::ROAD || type == MazeTileType::FINISH)
                << "tap " << i << " at " << Scarab().CurrentPosition.x << "," << Scarab().CurrentPosition.y;
            ExpectAt(Scarab(), Scarab().CurrentPosition.x, Scarab().CurrentPosition.y);
        }
    };
    // Three steps up, 2 turns, 3 steps down, 2 turns, 3 steps up and 2 turns make the 15 taps,
    // ending at (1, 3) facing down.
    tapAndCheck(15);  // up to the top edge, turns at the left edge, down to the bottom edge and back up
    EXPECT_EQ(Scarab().CurrentPosition, Vector3Int(1, 3, 0));
    EXPECT_EQ(Scarab().CurrentDirectionIndex(), 3);
    DragBlock({2, 2, 0}, {1, 2, 0});
    DragBlock({4, 3, 0}, {4, 2, 0});
    tapAndCheck(6);  // along the top row to the right edge, where it turns up
    EXPECT_EQ(Scarab().CurrentPosition, Vector3Int(5, 3, 0));
    EXPECT_EQ(Scarab().CurrentDirectionIndex(), 1);
    TapScarab(1);
    world.StepSeconds(0.3);
    EXPECT_TRUE(Reached(Solved));
}

// The push rules on a 4 x 1 corridor: road, road, finish, then a wall; a cell with no tile below.
struct PushCase {
    const char* what;
    // Values in order: index of the pushed block, target cell, whether the block is moving,
    // whether the scarab stands still, the scarab's cell.
    Game::MazeRules::BlockPush push;
    bool allowed;
};

class BlockPushRules : public ::testing::TestWithParam<PushCase> {};

TEST_P(BlockPushRules, Judge) {
    const auto cellType = [](const Vector3Int& cell) {
        if (cell.y != 0) return MazeTileType::OTHER;
        if (cell.x == 2) return MazeTileType::FINISH;
        if (cell.x >= 3) return MazeTileType::WALL;
        return MazeTileType::ROAD;
    };
    const std::vector<Vector3Int> blocks{{0, 0, 0}, {2, 0, 0}};
    EXPECT_EQ(Game::MazeRules::CanBlockMove(GetParam().push, blocks, cellType), GetParam().allowed) << GetParam().what;
}

using Push = Game::MazeRules::BlockPush;
// Block 1 already stands on the finish cell (2, 0), so the allowed case shows that a block is not
// its own obstacle, whereas block 0 is refused the same cell. The scarab at (5, 5) is out of the
// way unless a case is about it.
INSTANTIATE_TEST_SUITE_P(
    Maze, BlockPushRules,
    ::testing::Values(PushCase{"onto a free road", Push{0, {1, 0, 0}, false, true, {5, 5, 0}}, true},
                      PushCase{"while it moves", Push{0, {1, 0, 0}, true, true, {5, 5, 0}}, false},
                      PushCase{"while the scarab moves", Push{0, {1, 0, 0}, false, false, {5, 5, 0}}, false},
                      PushCase{"onto the scarab", Push{0, {1, 0, 0}, false, true, {1, 0, 0}}, false},
                      PushCase{"onto another block", Push{0, {2, 0, 0}, false, true, {5, 5, 0}}, false},
                      PushCase{"onto the finish", Push{1, {2, 0, 0}, false, true, {5, 5, 0}}, true},
                      PushCase{"onto a wall", Push{1, {3, 0, 0}, false, true, {5, 5, 0}}, false},
                      PushCase{"onto a cell without a tile", Push{0, {0, -1, 0}, false, true, {5, 5, 0}}, false}));

TEST(MazeRules, TheScarabStepsOnlyOntoFreeRoadAndFinishCells) {
    const auto cellType = [](const Vector3Int& cell) {
        if (cell.y != 0) return MazeTileType::OTHER;  // no tile
        return cell.x == 1 ? MazeTileType::WALL : cell.x == 2 ? MazeTileType::FINISH : MazeTileType::ROAD;
    };
    EXPECT_TRUE(Game::MazeRules::CanScarabMoveForward({0, 0, 0}, {}, cellType));
    EXPECT_TRUE(Game::MazeRules::CanScarabMoveForward({2, 0, 0}, {}, cellType));
    EXPECT_FALSE(Game::MazeRules::CanScarabMoveForward({1, 0, 0}, {}, cellType));
    EXPECT_FALSE(Game::MazeRules::CanScarabMoveForward({0, 1, 0}, {}, cellType));
    // The same road cell as in the first check, now refused because a block stands on it.
    EXPECT_FALSE(Game::MazeRules::CanScarabMoveForward({0, 0, 0}, {{0, 0, 0}}, cellType));
}

TEST(MazeRules, ADragBetweenTwoDirectionsTakesTheFirstInTableOrder) {
    // A diagonal drag is equally near to two directions, and the lower index wins. The last drag,
    // (0.2, -1), is no tie and gives down.
    EXPECT_EQ(Game::MazeRules::NearestDirection({1, 1, 0}), 0);    // right before up
    EXPECT_EQ(Game::MazeRules::NearestDirection({-1, 1, 0}), 1);   // up before left
    EXPECT_EQ(Game::MazeRules::NearestDirection({-1, -1, 0}), 2);  // left before down
    EXPECT_EQ(Game::MazeRules::NearestDirection({0.2f, -1, 0}), 3);
}

}  // namespace
