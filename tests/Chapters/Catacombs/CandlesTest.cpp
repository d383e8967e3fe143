/*
 * Drags candles with the simulated pointer in the shipped room and checks the outcome by position,
 * by IsDown and by the side stored under the candle's key. Rest positions come from the scene
 * itself, mostly through each candle's Top and Bottom anchor objects. The last test enters the
 * chess board room instead, where copies of the candles take their places from the same stored
 * keys.
 */
#include "tests/Chapters/Catacombs/CatacombsRoomTest.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Candles/CatacombsCandle.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/SpriteRenderer.h"

namespace {

class CandlesTest : public CatacombsRoomTest {
protected:
    void EnterCandles(std::map<std::string, std::string> environment = {}) {
        Enter("Candles", {{"LIT_CANDLES"}, std::move(environment)});
        ASSERT_NE(world.FindAny("CandlesLit"), nullptr);
    }
    Engine::Vector3 PositionOf(const std::string& path) { return Object(path).GetTransform().Position(); }
    // Drops Candle 1 (at the bottom) at a point `distance` straight below its top anchor.
    void DropBelowTop(float distance) {
        const auto top = PositionOf("Candle 1 Top");
        // The drop keeps the anchor's x, so the gap is purely vertical: a distance of 0.75 ends
        // 0.75 under the anchor.
        pointer.DragWorld(PositionOf("Candle 1"), {top.x, top.y - distance, 0});
    }
};

TEST_F(CandlesTest, ACandleSnapsWithinThreeQuartersOfItsOtherRestAndNotBeyond) {
    struct Row {
        float distance;
        bool snaps;
    } rows[] = {{0.5f, true}, {0.75f, true}, {0.76f, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.distance);
        EnterCandles();
        DropBelowTop(row.distance);
        const auto& candle = Component<Game::CatacombsCandle>("Candle 1");
        EXPECT_EQ(candle.IsDown(), !row.snaps);
        EXPECT_EQ(PositionOf("Candle 1"), PositionOf(row.snaps ? "Candle 1 Top" : "Candle 1 Bottom"));
        EXPECT_EQ(Stored("candle_Candle 1"), row.snaps ? "top" : "<nothing>");
        // Clears the side this row stored: the 0.76 row expects nothing under the key that the
        // 0.75 row has just set to top.
        Storage().Reset();
    }
}

TEST_F(CandlesTest, DraggingStaysInTheBoxAndLeavesTheSortingAsItWas) {
    EnterCandles();
    const auto start = PositionOf("Candle 3");
    auto* body = Object("Candle 3/Body").GetComponent<Engine::SpriteRenderer>();
    // Read before the press, because a held candle is drawn 1000 higher and the last check needs
    // the resting order.
    const int order = body->SortingOrder();
    pointer.PressAtWorld(start);
    world.Step();
    EXPECT_EQ(body->SortingOrder(), order + 1000);
    pointer.MoveToWorld({30, -30, 0});
    world.Step();
    // The pointer is far outside at (30, -30), so both axes stop at the limits of the box.
    EXPECT_NEAR(PositionOf("Candle 3").x, 6.5f, 1e-3);
    EXPECT_NEAR(PositionOf("Candle 3").y, -1.6f, 1e-3);
    pointer.ReleaseAtWorld({30, -30, 0});
    world.Step();
    EXPECT_EQ(PositionOf("Candle 3"), start);
    EXPECT_EQ(body->SortingOrder(), order);
}

TEST_F(CandlesTest, ACandleWhosePawnIsTakenIsOutAndStill) {
    // Candle 2 stands at the top when nothing is stored, so finding it at the bottom proves that a
    // burnt-out candle still follows its stored side.
    EnterCandles({{"catacombs pawn column 2", "Destroyed"}, {"candle_Candle 2", "bottom"}});
    EXPECT_FALSE(Object("Candle 2/Flame").ActiveSelf());
    EXPECT_FALSE(Object("Candle 2").GetComponent<Engine::Collider2D>()->Enabled());
    EXPECT_EQ(PositionOf("Candle 2"), PositionOf("Candle 2 Bottom"));
    EXPECT_TRUE(Object("Candle 1/Flame").ActiveSelf());
}

// The copies beside the chess board follow the same keys: the editor side when nothing is stored.
TEST_F(CandlesTest, TheCopiesBesideTheBoardShowTheStoredSides) {
    Enter("ChessBoard", {{}, {{"candle_Candle 1", "top"}, {"catacombs pawn column 5", "Destroyed"}}});
    EXPECT_EQ(PositionOf("CandleCopies/Candle 1"), PositionOf("Candle 1 Top"));
    EXPECT_EQ(PositionOf("CandleCopies/Candle 2"), PositionOf("Candle 2 Top"));      // editor: up
    EXPECT_EQ(PositionOf("CandleCopies/Candle 3"), PositionOf("Candle 3 Bottom"));   // editor: down
    EXPECT_FALSE(Object("CandleCopies/Candle 5/Flame").ActiveSelf());
    EXPECT_TRUE(Object("CandleCopies/Candle 4/Flame").ActiveSelf());
}

}  // namespace
