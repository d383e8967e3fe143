#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Puzzles/CodePuzzle/PuzzleHandler.h"
#include "Puzzles/SlidingTiles/SlideEmptyBlock.h"
#include "Puzzles/SlidingTiles/SlideEmptyBlockRoot.h"
#include "Puzzles/SlidingTiles/SlideTileSmoothing.h"
#include "Puzzles/SlidingTiles/TileShuffling.h"
#include "tests/Puzzles/Common/DemoSceneTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <queue>
#include <unordered_map>

namespace {

constexpr int64_t ShuffleSecond = 1'800'000'000;
constexpr int SettleFrames = 24;

// A board position: the tile number on each cell in row-major order, 0 for the gap.
using Board = std::vector<int>;

int Manhattan(const Board& board, int cols) {
    int sum = 0;
    for (int cell = 0; cell < static_cast<int>(board.size()); ++cell) {
        if (board[cell] == 0) continue;
        const int home = board[cell] - 1;
        sum += std::abs(cell / cols - home / cols) + std::abs(cell % cols - home % cols);
    }
    return sum;
}

// The cells whose tile slides into the gap, in order, to reach the solved board (weighted A*:
// weight 1 is optimal). Empty when the search gives up.
std::vector<int> Solve(const Board& start, int cols, int weight) {
    const int size = static_cast<int>(start.size());
    const int rows = size / cols;
    Board goal(size);
    for (int i = 0; i < size - 1; ++i) goal[i] = i + 1;
    const auto key = [](const Board& board) { return std::string(board.begin(), board.end()); };
    struct Visit {
        std::string parent;
        int moved;
        int cost;
    };
    std::unordered_map<std::string, Visit> seen;
    using Entry = std::pair<int, Board>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    seen[key(start)] = {"", -1, 0};
    open.push({weight * Manhattan(start, cols), start});
    while (!open.empty() && seen.size() < 3'000'000) {
        const Board board = open.top().second;
        open.pop();
        const std::string here = key(board);
        if (board == goal) {
            std::vector<int> moves;
            for (std::string at = here; !seen[at].parent.empty(); at = seen[at].parent) moves.push_back(seen[at].moved);
            std::reverse(moves.begin(), moves.end());
            return moves;
        }
        const int gap = static_cast<int>(std::find(board.begin(), board.end(), 0) - board.begin());
        const int cost = seen[here].cost + 1;
        const int gapRow = gap / cols, gapCol = gap % cols;
        for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int row = gapRow + dr, col = gapCol + dc;
            if (row < 0 || row >= rows || col < 0 || col >= cols) continue;
            Board next = board;
            std::swap(next[gap], next[row * cols + col]);
            const std::string there = key(next);
            auto found = seen.find(there);
            if (found != seen.end() && found->second.cost <= cost) continue;
            seen[there] = {here, row * cols + col, cost};
            open.push({cost + weight * Manhattan(next, cols), std::move(next)});
        }
    }
    return {};
}

class SlidingTilesTest : public DemoSceneTest {
protected:
    ~SlidingTilesTest() override { Engine::Clock::SetUtcNowOverride(std::nullopt); }

    // Loads the board with the wall clock fixed, and steps until the shuffle is accepted (the
    // clock moving on one second a frame so that a refused attempt is followed by another).
    void LoadShuffled(const std::string& scene, int64_t second = ShuffleSecond) {
        Engine::Clock::SetUtcNowOverride(second);
        LoadDemo(scene);
        for (int frame = 0; frame < 600 && !Shuffling().IsClickable(); ++frame) {
            Engine::Clock::SetUtcNowOverride(++second);
            world.Step();
        }
        ASSERT_TRUE(Shuffling().IsClickable());
        world.Step(SettleFrames * 2);
    }

    Game::TileShuffling& Shuffling() const { return Get<Game::TileShuffling>("Tile Puzzle/Board"); }
    std::vector<Game::SlideTileSmoothing*> Tiles() const {
        return Object("Tile Puzzle/Board").GetComponentsInChildren<Game::SlideTileSmoothing>();
    }

    // The cells' world positions in row-major order (top row first), from the tiles' homes.
    std::vector<Engine::Vector3> Cells() const {
        std::vector<Engine::Vector3> cells;
        for (const auto* tile : Tiles()) cells.push_back(tile->correctPosition);
        std::sort(cells.begin(), cells.end(), [](const Engine::Vector3& a, const Engine::Vector3& b) {
            return std::fabs(a.y - b.y) > 0.01f ? a.y > b.y : a.x < b.x;
        });
        return cells;
    }
    int CellOf(const Engine::Vector3& position) const {
        const auto cells = Cells();
        for (size_t i = 0; i < cells.size(); ++i)
            if (Engine::Vector3::Distance(cells[i], position) < 0.01f) return static_cast<int>(i);
        ADD_FAILURE() << "no cell at " << position.x << ", " << position.y;
        return 0;
    }
    // The board as the tiles are heading: each tile numbered after its home cell.
    Board Arrangement() const {
        Board board(Cells().size(), 0);
        for (const auto* tile : Tiles()) {
            if (tile->isEmptyBlock) continue;
            board[CellOf(tile->targetPosition)] = CellOf(tile->correctPosition) + 1;
        }
        return board;
    }

    void TapCell(int cell) {
        pointer.TapAtWorld(Cells()[cell]);
        world.Step(SettleFrames);
    }

    // Solves the loaded demo board with taps alone and checks the judge's verdict.
    void SolveByTaps(int cols, int weight) {
        int successes = 0;
        auto subscription = Get<Game::PuzzleHandler>("Judge").PuzzleSuccessful.Subscribe(
            [&successes](void*, const Engine::EventArgs&) { ++successes; });
        const Board start = Arrangement();
        const auto moves = Solve(start, cols, weight);
        ASSERT_FALSE(moves.empty()) << "the shuffled board cannot be solved";
        for (size_t i = 0; i < moves.size(); ++i) {
            ASSERT_EQ(StatusText(), "");
            TapCell(moves[i]);
            if (i + 1 < moves.size()) {
                ASSERT_EQ(successes, 0) << "judged solved after move " << i;
            }
        }
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(StatusText(), "Solved!");
        EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Info, "Correct!"));
        world.Step(60);
        for (const auto* tile : Tiles()) {
            EXPECT_TRUE(tile->IsHome());
            if (tile->isEmptyBlock) continue;
            const auto* sprite = tile->GetGameObject().GetComponent<Engine::SpriteRenderer>();
            EXPECT_EQ(sprite->GetColor(), Engine::Color::Green()) << tile->GetGameObject().Name();
            EXPECT_LT(Engine::Vector3::Distance(tile->GetTransform().Position(), tile->correctPosition), 0.01f);
        }
    }
};

TEST_F(SlidingTilesTest, TheThreeByThreeDemoIsSolvedByTapsAfterItsShuffle) {
    Engine::Clock::SetUtcNowOverride(ShuffleSecond);
    LoadDemo("SlidingTiles3x3");
    // The shuffle waits 0.1 s: a tap on a tile beside the gap does nothing before.
    const Engine::Vector3 emptyBefore = PositionOf("Tile Puzzle/Board/Empty");
    TapCell(7);
    EXPECT_EQ(PositionOf("Tile Puzzle/Board/Empty"), emptyBefore);
    LoadShuffled("SlidingTiles3x3");
    ExpectCleanLog();

    // The gap stays home in the shuffle (the last cell); a diagonal tile and one two cells away
    // do not move.
    const Board shuffled = Arrangement();
    ASSERT_EQ(shuffled.back(), 0);
    TapCell(4);
    TapCell(2);
    EXPECT_EQ(Arrangement(), shuffled);
    EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Info, "Wrong!"));

    // Each move is judged at once: a move that leaves tiles away from home is wrong.
    TapCell(5);
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Info, "Wrong!"));
    TapCell(8);
    EXPECT_EQ(Arrangement(), shuffled);
    SolveByTaps(3, 1);
}

TEST_F(SlidingTilesTest, TheThreeByFiveDemoIsSolvedByTaps) {
    LoadShuffled("SlidingTiles3x5");
    ExpectCleanLog();
    // Its neighbouring tiles are listed right to left: the spacing is still a distance.
    EXPECT_FLOAT_EQ(Get<Game::SlideEmptyBlock>("Tile Puzzle/Board").XOffset(), 1.5f);
    SolveByTaps(5, 3);
}

// With 14 tiles the alternating parity rule would refuse exactly the solvable shuffles; every
// accepted 3 x 5 shuffle is an even permutation with the gap at home, which is solvable.
TEST_F(SlidingTilesTest, EveryAcceptedThreeByFiveShuffleCanBeSolved) {
    int scrambled = 0;
    for (int seed = 0; seed < 200; ++seed) {
        LoadShuffled("SlidingTiles3x5", ShuffleSecond + seed * 1000);
        const Board board = Arrangement();
        std::vector<int> order;
        for (int tile : board)
            if (tile != 0) order.push_back(tile);
        ASSERT_EQ(board.back(), 0);
        ASSERT_TRUE(Game::TileShuffling::IsEvenPermutation(order)) << "seed " << seed;
        if (Manhattan(board, 5) > 10) ++scrambled;
    }
    EXPECT_GT(scrambled, 150) << "shuffles should scramble the board";
}

TEST(TileShufflingTest, TheSameSecondDrawsTheSamePairingAndEveryTileIsPairedOnce) {
    for (int seed : {0, 7, 1'800'000'123}) {
        const auto pairing = Game::TileShuffling::DrawPairing(14, seed);
        EXPECT_EQ(pairing, Game::TileShuffling::DrawPairing(14, seed));
        for (int a = 0; a < 14; ++a) EXPECT_EQ(pairing[pairing[a]], a) << "seed " << seed << " tile " << a;
    }
    // Two exchanged pairs of a 3 x 3 board are even, one pair is odd.
    EXPECT_TRUE(Game::TileShuffling::IsEvenPermutation({1, 0, 3, 2, 4, 5, 6, 7}));
    EXPECT_FALSE(Game::TileShuffling::IsEvenPermutation({1, 0, 2, 3, 4, 5, 6, 7}));
}

}  // namespace

namespace {

TEST_F(SlidingTilesTest, ABoardMissingItsPartsIsWarnedAboutAndIgnoresTaps) {
    LoadDemo("SlidingTiles3x3");
    world.Log().Clear();
    auto& board = world.CreateObject("Bare Board");
    board.AddComponent<Game::SlideEmptyBlock>();
    board.AddComponent<Game::TileShuffling>();
    world.CreateObject("Bare Root").AddComponent<Game::SlideEmptyBlockRoot>();
    world.StepSeconds(0.5);
    for (const char* warning : {"two neighbouring tiles are needed", "Bare Board has no empty block",
                                "Bare Board has no tiles", "Bare Root has no board"})
        EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, warning)) << warning;
    pointer.TapAtWorld({0, 0, 0});
    world.Step();
}

}  // namespace

namespace {

TEST_F(SlidingTilesTest, TheBoardMovesOnlyItsOwnTiles) {
    LoadShuffled("SlidingTiles3x3");
    // Another board's tile in front of the cell beside the gap takes the tap.
    auto& stranger = world.CreateObject("Stranger Tile");
    stranger.GetTransform().SetPosition(Cells()[7] + Engine::Vector3{0, 0, -1});
    stranger.AddComponent<Engine::BoxCollider2D>();
    stranger.AddComponent<Game::SlideTileSmoothing>();
    world.Step();
    const Board before = Arrangement();
    const Engine::Vector3 gap = PositionOf("Tile Puzzle/Board/Empty");
    TapCell(7);
    EXPECT_EQ(PositionOf("Tile Puzzle/Board/Empty"), gap);
    EXPECT_EQ(Arrangement(), before);
    EXPECT_EQ(stranger.GetComponent<Game::SlideTileSmoothing>()->targetPosition, stranger.GetTransform().Position());
}

}  // namespace
