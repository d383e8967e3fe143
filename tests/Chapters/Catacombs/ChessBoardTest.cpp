/*
 * Covers the chess puzzle from its pure board arithmetic up to a full solution played by pointer.
 * Squares are addressed as column and row from the bottom left, and a capture takes two taps: the
 * bishop, then the pawn's square. The candle sides stored by the Candles scene shift the pawns
 * when the board is built, which decides whether the bishop can reach them. Captures are stored
 * per column and as a count, and the fifth one starts the ending.
 */
#include "tests/Chapters/Catacombs/CatacombsRoomTest.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Candles/CatacombsCandle.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsBishop.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoard.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardPieces.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsChessBoardRoot.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/ChessBoardRules.h"
#include "Engine/Core/Template.h"
#include "Engine/Render/SpriteRenderer.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

using Game::ChessBoardRules::ShiftedRow;
using Cell = std::pair<int, int>;

// The corners are the centres of the corner squares, not the outer edges: five squares of width 1
// reach (5 - 1) / 2 = 2 to either side of x = 1, giving -1 and 3. They run from the top left
// clockwise, so corners[3] is the bottom left, from which square (4, 2) lies at x = -1 + 4 * 1 = 3
// and y = 1 + 2 * 0.5 = 2.
TEST(ChessBoardRulesTest, CornersAndSquareCentres) {
    const auto corners = Game::ChessBoardRules::Corners({1, 2, 0}, 1.0f, 0.5f, 5);
    const Engine::Vector3 expected[] = {{-1, 3, 0}, {3, 3, 0}, {3, 1, 0}, {-1, 1, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(corners[static_cast<size_t>(i)], expected[i]) << i;
    EXPECT_EQ(Game::ChessBoardRules::SquareCentre(corners[3], 1.0f, 0.5f, 4, 2), (Engine::Vector3{3, 2, 0}));
}

TEST(ChessBoardRulesTest, CandleShiftRaisesEvenPawnsAtTheTopAndLowersOddPawnsAtTheBottom) {
    struct Row {
        // Counted from zero, while board columns and candles count from one: pawn 0 stands in
        // column 1 and follows Candle 1.
        int pawn;
        std::optional<std::string> side;
        std::optional<int> row;
    } rows[] = {
        {0, std::nullopt, 3}, {0, "top", 4}, {0, "bottom", 3},
        {1, std::nullopt, 3}, {1, "top", 3}, {1, "bottom", 2},
        {2, "sideways", std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(ShiftedRow(row.pawn, 3, row.side), row.row) << row.pawn << " " << row.side.value_or("-");
}

class ChessBoardTest : public CatacombsRoomTest {
protected:
    Game::CatacombsChessBoard& Board() { return Component<Game::CatacombsChessBoard>("ChessRoot/Board"); }
    Game::CatacombsBishop& Bishop() { return Component<Game::CatacombsBishop>("Pieces/Bishop"); }
    Engine::GameObject* Square(int c, int r) { return Board().Positions()[static_cast<size_t>(c)][static_cast<size_t>(r)].Get(); }
    void TapSquare(int c, int r) { pointer.TapAtWorld(Square(c, r)->GetTransform().Position()); }
    void TapBishop() { Tap("Pieces/Bishop"); }
    // The cells the pawns stand on.
    std::vector<Cell> Pawns() {
        // Filled column by column, then upwards by row, so the expected lists must be written in
        // that order.
        std::vector<Cell> cells;
        auto& grid = Component<Game::CatacombsChessBoardRoot>("ChessRoot").Pieces();
        for (int c = 0; c < 6; ++c) {
            for (int r = 0; r < 6; ++r) {
                auto* piece = grid[static_cast<size_t>(c)][static_cast<size_t>(r)].Get();
                if (piece && piece->Name() == "Pawn") cells.emplace_back(c, r);
            }
        }
        return cells;
    }
    void Move(int c, int r) {
        // A completed move leaves the bishop idle, so it has to be selected again before each one.
        TapBishop();
        TapSquare(c, r);
    }
    void EnterBoard(std::map<std::string, std::string> environment = {}) {
        Enter("ChessBoard", {{"PLACED_BISHOP"}, std::move(environment)});
        ASSERT_NE(world.FindAny("ChessRoot"), nullptr);
    }
    // Drags a candle of the Candles scene onto its other rest position.
    void FlipCandle(int number) {
        const std::string name = "Candle " + std::to_string(number);
        // Read before the drag, since the side the candle is on decides which anchor is the
        // target.
        const bool down = Component<Game::CatacombsCandle>(name).IsDown();
        pointer.DragWorld(Object(name).GetTransform().Position(),
                          Object(name + (down ? " Top" : " Bottom")).GetTransform().Position());
    }
};


TEST_F(ChessBoardTest, TheBoardIsBuiltAroundItsObjectInAlternatingColours) {
    EnterBoard();
    const Engine::Vector3 centre = Object("ChessRoot/Board").GetTransform().Position();
    // Six squares of 0.95 are centred on the board object, so column 0 lies 2.5 * 0.95 = 2.375 to
    // the left and column 1 lies 1.5 * 0.95 = 1.425. In these samples an even sum of column and
    // row is green and an odd one white.
    const struct {
        int c, r;
        float x, y;
        const char* colour;
    } cells[] = {{0, 0, -2.375f, -2.375f, "GreenSquare"}, {1, 0, -1.425f, -2.375f, "WhiteSquare"},
                 {5, 5, 2.375f, 2.375f, "GreenSquare"}, {0, 5, -2.375f, 2.375f, "WhiteSquare"}};
    for (const auto& cell : cells) {
        const auto position = Square(cell.c, cell.r)->GetTransform().Position();
        EXPECT_NEAR(position.x - centre.x, cell.x, 1e-4) << cell.c << "," << cell.r;
        EXPECT_NEAR(position.y - centre.y, cell.y, 1e-4) << cell.c << "," << cell.r;
        EXPECT_EQ(Square(cell.c, cell.r)->Name(), cell.colour);
    }
    // The candles' editor sides leave only the first pawn on the bishop's colour.
    EXPECT_EQ(Pawns(), (std::vector<Cell>{{1, 3}, {2, 1}, {3, 0}, {4, 3}, {5, 4}}));
}

TEST_F(ChessBoardTest, StoredCandleSidesShiftThePawnsAndABadSideIsLeftAsAuthored) {
    // Against the authored rows 3, 1, 0, 3, 4, only two pawns move: column 1 rises to 4 and column
    // 2 drops to 0. Column 3 keeps its row because its side is unknown, and columns 4 and 5
    // because their sides cause no shift for them.
    EnterBoard({{"candle_Candle 1", "top"}, {"candle_Candle 2", "bottom"}, {"candle_Candle 3", "sideways"},
                {"candle_Candle 4", "top"}, {"candle_Candle 5", "bottom"}});
    EXPECT_EQ(Pawns(), (std::vector<Cell>{{1, 4}, {2, 0}, {3, 0}, {4, 3}, {5, 4}}));
    EXPECT_TRUE(Warned("Something went wrong!"));
}

TEST_F(ChessBoardTest, TheBishopFlickersItsDiagonalsAndMovesOnlyToThem) {
    EnterBoard();
    TapBishop();
    EXPECT_EQ(Bishop().State(), Game::BishopState::MOVING);
    // From the corner (0, 0) the only diagonal is the one through (1, 1) to (5, 5).
    for (int i = 1; i < 6; ++i) EXPECT_TRUE(Square(i, i)->GetComponent<Engine::Animator>()->WasTriggerSet("Flicker")) << i;
    EXPECT_FALSE(Square(1, 0)->GetComponent<Engine::Animator>()->WasTriggerSet("Flicker"));

    // A square off the diagonals stops the flicker and moves nothing; the bishop stays selected.
    TapSquare(1, 0);
    EXPECT_TRUE(Square(3, 3)->GetComponent<Engine::Animator>()->WasTriggerSet("Stop"));
    EXPECT_EQ(std::make_pair(Bishop().CurrentCol(), Bishop().CurrentRow()), Cell(0, 0));
    EXPECT_EQ(Bishop().State(), Game::BishopState::MOVING);
    // No new tap on the bishop is needed here, because the rejected square left it selected.
    TapSquare(2, 2);
    EXPECT_EQ(std::make_pair(Bishop().CurrentCol(), Bishop().CurrentRow()), Cell(2, 2));
    EXPECT_EQ(Bishop().State(), Game::BishopState::IDLE);
    // The pawn on (2, 1) stands just in front of it.
    EXPECT_EQ(Object("Pieces/Bishop").GetComponent<Engine::SpriteRenderer>()->SortingOrder(), 15);

    // From (2, 2) the walk to the top left stops at the pawn on (1, 3), which is taken.
    Move(1, 3);
    EXPECT_EQ(Stored("catacombs pawn column 1"), "Destroyed");
    EXPECT_EQ(Stored("number of pawns that were destroyed"), "1");
    EXPECT_FALSE(Controller().IsAnimationPlaying());
}

TEST_F(ChessBoardTest, ACountThatIsNotANumberCountsAsNone) {
    EnterBoard({{"number of pawns that were destroyed", "many"}});
    // The first move only brings the bishop onto the diagonal of the pawn on (1, 3); the second
    // makes the capture.
    Move(2, 2);
    Move(1, 3);
    EXPECT_EQ(Stored("number of pawns that were destroyed"), "1");
    EXPECT_TRUE(Warned("\"many\" of \"number of pawns that were destroyed\""));
}

// Also at the limit of int, where one more would overflow: the count stops at the five captures
// that win.
class ChessBoardCountTest : public ChessBoardTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChessBoardCountTest, ACountAlreadyFiveOrMoreCompletesAtTheNextCapture) {
    EnterBoard({{"number of pawns that were destroyed", GetParam()}});
    Move(2, 2);
    Move(1, 3);
    EXPECT_EQ(Stored("number of pawns that were destroyed"), "5");
    // The ending follows the count, not the board: only one pawn has been taken here, yet
    // everything dissolves.
    EXPECT_TRUE(Triggered("ChessRoot", "Dissolve"));
    EXPECT_TRUE(Triggered("Pieces/Bishop", "Dissolve"));
    EXPECT_TRUE(Square(0, 5)->GetComponent<Engine::Animator>()->WasTriggerSet("Dissolve"));
    EXPECT_TRUE(Controller().IsAnimationPlaying());
}

INSTANTIATE_TEST_SUITE_P(Counts, ChessBoardCountTest, ::testing::Values("7", "2147483647"));

// The whole puzzle as a player solves it: one capture, then the candles moved in their own scene,
// then the rest of the captures on a board rebuilt from the save files.
TEST_F(ChessBoardTest, SolvedWithCandleMovesBetweenCapturesKeptAcrossAReload) {
    EnterBoard();
    Move(2, 2);
    Move(1, 3);
    ASSERT_EQ(Stored("number of pawns that were destroyed"), "1");

    // Entered without a seed, so the capture made above stays stored; the pawn of column 1 is
    // still gone after the reload.
    Enter("Candles");
    // The bishop only ever reaches squares whose column and row add up to an even number, and
    // these four pawns stand on odd ones. Flipping their candles moves each by one row, for
    // example (2, 1) to (2, 0). Candle 1 can stay, its pawn being taken.
    for (int candle : {2, 3, 4, 5}) FlipCandle(candle);
    EXPECT_EQ(Stored("candle_Candle 2"), "bottom");
    EXPECT_EQ(Stored("candle_Candle 3"), "top");
    EXPECT_EQ(Stored("candle_Candle 1"), "<nothing>");

    Reload("ChessBoard");
    EXPECT_EQ(Pawns(), (std::vector<Cell>{{2, 0}, {3, 1}, {4, 2}, {5, 5}}));
    // The reloaded bishop is no longer on (1, 3): (5, 5) is reachable only along the main
    // diagonal, where it starts.
    Move(5, 5);
    // Takes nothing; it is a stop from which the pawn on (4, 2) lies on a diagonal.
    Move(3, 3);
    Move(4, 2);
    Move(3, 1);
    // The count is now four: one capture before the reload, then (5, 5), (4, 2) and (3, 1).
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    Move(2, 0);
    EXPECT_EQ(Stored("number of pawns that were destroyed"), "5");
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    // The checkpoint comes only with the end of the animation, not with the last capture.
    EXPECT_FALSE(Reached("SOLVED_CHESS"));
    ASSERT_TRUE(StepUntil([] { return Reached("SOLVED_CHESS"); }));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    world.Step(2);
    EXPECT_NE(world.FindAny("ChessSolved/ChessRootSolved/Pieces/SymbolSquare"), nullptr);
}

}  // namespace
