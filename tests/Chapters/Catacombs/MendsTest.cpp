/*
 * Builds chess, candle and cipher components by hand in arrangements they cannot work with, and
 * checks that they warn and leave their state alone. Each test adds its objects to the quiet room,
 * sets their references and then steps the world, so the components first run with the faulty
 * setup in place. The results are read from the components themselves and from the logged
 * warnings.
 */
#include "tests/Chapters/Catacombs/CatacombsRoomTest.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Candles/CatacombsCandle.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoard.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardCheckpoint.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardPieces.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardRoot.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Cipher/CatacombsCipher.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Cipher/CatacombsCipherCheckpoint.h"
#include "Engine/Core/Template.h"

namespace {

class CatacombsMendsTest : public CatacombsRoomTest {
protected:
    // A quiet room of the story, so that the story's services are bound.
    void SetUp() override { Enter("Sanctum"); }
};

// A pawn that its candle would push off the board keeps its row: the board is never indexed
// out of range.
TEST_F(CatacombsMendsTest, ACandleShiftOffTheBoardKeepsThePawnsRow) {
    // Stored before the board is built and stepped, so that the candle's shift is already there
    // when the pawns are set out.
    Storage().Set("candle_Candle 1", "top");
    auto square = Engine::Template::Create("Square");
    auto pawn = Engine::Template::Create("Pawn");
    auto& rootObject = world.CreateObject("Root");
    auto& board = world.CreateObject("Board", &rootObject).AddComponent<Game::CatacombsChessBoard>();
    auto& pieces = world.CreateObject("Pieces", &rootObject).AddComponent<Game::CatacombsChessBoardPieces>();
    // Rows run from 0 to 2 on this board, so a pawn on row 2 stands on the last one, and a push
    // one row further would index row 3.
    board.size = 3;
    board.whiteSquarePrefab = square;
    board.greenSquarePrefab = square;
    pieces.pawnPrefab = pawn;
    // The two lists are read in parallel: entry 0 of each puts the single pawn at column 1, row 2.
    // The grid is indexed column first, so it is looked for at Pieces()[1][2].
    pieces.pawnInitialCols = {1};
    pieces.pawnInitialRows = {2};
    auto& root = rootObject.AddComponent<Game::CatacombsChessBoardRoot>();
    root.chessBoard = &board;
    root.boardPieces = &pieces;
    world.Step();
    EXPECT_EQ(pieces.PawnRows(), std::vector<int>{2});
    EXPECT_NE(root.Pieces()[1][2].Get(), nullptr);
    EXPECT_TRUE(Warned("would move it off the board"));
}

// Pieces without the puzzle around them warn and do nothing, whatever is tapped.
TEST_F(CatacombsMendsTest, ComponentsWithoutTheirRootAreInert) {
    // Created without a parent, so there is no candles root to find. The collider is there to show
    // that an inert candle switches it off and can no longer be tapped.
    auto& candle = world.CreateObject("Candle 1");
    candle.AddComponent<Engine::BoxCollider2D>();
    candle.AddComponent<Game::CatacombsCandle>();
    world.CreateObject("Checkpoint").AddComponent<Game::CatacombsChessBoardCheckpoint>();
    world.CreateObject("Door").AddComponent<Game::CatacombsCipherCheckpoint>();
    auto& wheel = world.CreateObject("Empty wheel").AddComponent<Game::CatacombsOneCipher>();
    world.Step();
    // The wheel was given no symbols, so neither call may move its index from 0.
    wheel.SetNextSymbol(1, true);
    wheel.RotateWheel(2);
    world.Step();
    EXPECT_TRUE(Warned("CatacombsCandle on \"Candle 1\" has no candles root on its parent; it does nothing."));
    EXPECT_TRUE(Warned("CatacombsChessBoardCheckpoint on \"Checkpoint\" has no pieces; it does nothing."));
    EXPECT_TRUE(Warned("CatacombsCipherCheckpoint on \"Door\" has no cipher root on its object; it does nothing."));
    EXPECT_EQ(wheel.SymbolIndex(), 0);
    EXPECT_FALSE(candle.GetComponent<Engine::BoxCollider2D>()->Enabled());
}

}  // namespace
