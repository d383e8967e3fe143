/*
 * Taps the tiles of a hexagon board and checks that picture, side colours and stored counts move
 * together. A tap turns a ring tile by 120 degrees and its count goes 0, 1, 2 and back to 0; one
 * string keeps the seven counts, centre first and then Ring0 to Ring5. Matching the sides reaches
 * the checkpoint and leads on to the GemWall room. The stored string is read on entry, so a test
 * seeds it through Enter.
 */
#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Hexagons/TempleSnakeHexagon.h"
#include "Chapters/Chapter10/Stories/TempleStory/Hexagons/TempleSnakeHexagonRoot.h"
#include "Engine/Core/World.h"

#include <algorithm>

namespace {

using Game::SnakeHexagonState;
using Game::TempleSnakeHexagon;

constexpr const char* Key = "snake hexagons";
constexpr const char* Board = "Snake/SnakeBoard/SnakeBoard/";
// Turns that solve the shipped board, tile by tile (the centre is fixed).
const std::vector<std::pair<std::string, int>> Solution = {{"Ring0", 2}, {"Ring1", 1}, {"Ring2", 1}, {"Ring3", 1},
                                                           {"Ring4", 1}, {"Ring5", 2}};

class SnakeHexagonsTest : public TempleRoomTest {
protected:
    Seed Ready(std::map<std::string, std::string> stored = {}) { return {{"SOLVED_FIGURINES", "PRESSED_DOOR_BRICKS"}, stored, {}}; }
    TempleSnakeHexagon& Tile(const std::string& name) { return Get<TempleSnakeHexagon>(Board + name); }
    // Waits out the turn, so that the next tap or check meets a tile at rest; a fixed tile never
    // starts one.
    void TapTile(const std::string& name) {
        Tap(Board + name);
        ASSERT_TRUE(StepUntil([&] { return !Tile(name).IsTurning(); }));
    }
};

TEST_F(SnakeHexagonsTest, TurningEveryTileToMatchingSidesSolvesTheBoard) {
    Enter("Hexagons", Ready());
    EXPECT_EQ(Stored(Key), "0_0_0_0_0_0_0");
    TapTile("Centre");  // fixed
    EXPECT_EQ(Tile("Centre").NumberOfClicks(), 0);

    // A copy, since the tile's own states move with every turn.
    const auto authored = Tile("Ring0").States();
    for (const auto& [tile, turns] : Solution) {
        for (int turn = 0; turn < turns; ++turn) TapTile(tile);
        if (tile == "Ring0") {
            EXPECT_EQ(Stored(Key), "0_2_0_0_0_0_0");
            // Each turn moves the states one place on and brings the last to the front; after two,
            // the second authored state stands first.
            EXPECT_EQ(Tile("Ring0").States(), (std::vector<SnakeHexagonState>{authored[1], authored[2], authored[0]}));
            EXPECT_NEAR(Find(Board + tile).GetTransform().LocalEulerAngles().z, 240.0f, 0.01f);
        }
    }
    EXPECT_TRUE(HasReached("SOLVED_SNAKE_HEXAGONS"));
    EXPECT_EQ(CurrentRoomScene(), "GemWall");
    EXPECT_EQ(Stored(Key), "0_2_1_1_1_1_2");
}

TEST_F(SnakeHexagonsTest, ThreeTurnsBringATileBackAndStoredTurnsComeBack) {
    Enter("Hexagons", Ready());
    const auto authored = Tile("Ring3").States();
    std::vector<std::string> stored;
    for (int turn = 0; turn < 3; ++turn) {
        TapTile("Ring3");
        stored.push_back(Stored(Key));
    }
    // The third turn stores 0 and not 3, as the count starts over.
    EXPECT_EQ(stored, (std::vector<std::string>{"0_0_0_0_1_0_0", "0_0_0_0_2_0_0", "0_0_0_0_0_0_0"}));
    EXPECT_EQ(Tile("Ring3").States(), authored);

    Enter("Hexagons", Ready({{Key, "0_1_0_0_0_0_2"}}));
    EXPECT_EQ(Tile("Ring0").NumberOfClicks(), 1);
    EXPECT_EQ(Tile("Ring5").NumberOfClicks(), 2);
    EXPECT_FALSE(HasReached("SOLVED_SNAKE_HEXAGONS"));
}

// A damaged stored value: missing parts and parts that are no numbers count as 0 and are rewritten.
TEST_F(SnakeHexagonsTest, ADamagedStoredValueReadsAsZeroAndIsRewritten) {
    Enter("Hexagons", Ready({{Key, "0_2_x"}}));
    EXPECT_EQ(Tile("Ring0").NumberOfClicks(), 2);
    EXPECT_EQ(Tile("Ring1").NumberOfClicks(), 0);
    // The x stood for Ring1, and Ring2 to Ring5 were missing; the mended string is stored on
    // entry, before any tap.
    EXPECT_EQ(Stored(Key), "0_2_0_0_0_0_0");
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "\"0_2_x\" of \"snake hexagons\""));
    TapTile("Ring5");
    EXPECT_EQ(Stored(Key), "0_2_0_0_0_0_1");
}

// The solved view turns each piece by the count stored under "snake " and its name, else not at all.
TEST_F(SnakeHexagonsTest, TheSolvedViewTurnsItsPiecesByTheirOwnStoredCounts) {
    // The pieces do not read the board's string: Ring0 has a count of its own, Ring1 a word that
    // is no number, and Ring2 nothing.
    Seed seed = Ready({{"snake Ring0", "1"}, {"snake Ring1", "many"}});
    seed.reached.push_back("SOLVED_SNAKE_HEXAGONS");
    Enter("Hexagons", seed);
    const std::string view = "Snake/SnakeSolved/SnakeSolved/";
    EXPECT_NEAR(Find(view + "Ring0").GetTransform().LocalEulerAngles().z, 120.0f, 0.01f);
    EXPECT_NEAR(Find(view + "Ring1").GetTransform().LocalEulerAngles().z, 0.0f, 0.01f);
    EXPECT_NEAR(Find(view + "Ring2").GetTransform().LocalEulerAngles().z, 0.0f, 0.01f);
}

// A stored turn count of any size or sign is taken round the three turns at once: the tile shows
// the colours it is judged on, and the count goes on from there.
TEST_F(SnakeHexagonsTest, AnyStoredCountTurnsPictureAndColoursAlike) {
    Enter("Hexagons", Ready());
    const auto authored = Tile("Ring0").States();
    // Remainders by three, brought into 0..2: 4 gives 1; -1 gives 2; 2147483647 is 3 * 715827882 +
    // 1, so 1; -2147483648 leaves -2, so 1.
    struct Row {
        const char* count;
        int turns;
    } rows[] = {{"4", 1}, {"-1", 2}, {"2147483647", 1}, {"-2147483648", 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        Enter("Hexagons", Ready({{Key, std::string("0_") + row.count + "_0_0_0_0_0"}}));
        EXPECT_EQ(Tile("Ring0").NumberOfClicks(), row.turns);
        auto expected = authored;
        // Over reverse iterators this rotates to the right: one turn makes a, b, c into c, a, b.
        std::rotate(expected.rbegin(), expected.rbegin() + row.turns, expected.rend());
        EXPECT_EQ(Tile("Ring0").States(), expected);
        // Two character pointers cannot be added, hence the std::string.
        EXPECT_NEAR(Find(Board + std::string("Ring0")).GetTransform().LocalEulerAngles().z, 120.0f * row.turns, 0.01f);
        TapTile("Ring0");
        EXPECT_EQ(Tile("Ring0").NumberOfClicks(), (row.turns + 1) % 3);
    }
}

}  // namespace
