#include "Chapters/Chapter7/Stories/HomeStory/Honey/HoneyBoard.h"
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisHoneyRoot.h"
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HomeTetrisHoneyShape.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/Random.h"
#include "Engine/Platform/Resources.h"
#include "HomeRoomTestSupport.h"

#include <set>

namespace {

using Game::HomeTetrisHoneyRoot;
using Game::HomeTetrisHoneyShape;

// The kitchen's honey board, as shipped: targets at the bottom of columns 0, 2, 4 and 6, the lose
// half-row at 10, shapes spawned at column 4.
class HoneyShapesTest : public HomeRoomTest {
protected:
    void SetUp() override {
        Engine::Random::Seed(7);
        Enter("HomeKitchenHoney");
    }
    HomeTetrisHoneyRoot& Root() { return Component<HomeTetrisHoneyRoot>("HoneySpot/HoneyGame/Board"); }
    HomeTetrisHoneyShape* Falling() {
        if (!Find("HoneySpot/HoneyGame/Board")) return nullptr;
        const auto& shapes = Root().InstantiatedShapes();
        auto* shape = shapes.empty() ? nullptr : shapes.back().Get();
        return shape && shape->Enabled() ? shape : nullptr;
    }
    int Column(const HomeTetrisHoneyShape& shape) const { return shape.XCounter() - shape.minX; }

    // Steers the falling shape's first cell to the column with taps beside it (or keys), then lets it land.
    void Drop(int column, bool byKeys) {
        HomeTetrisHoneyShape* shape = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (shape = Falling()) != nullptr; }));
        const auto handle = Engine::Handle<HomeTetrisHoneyShape>(shape);
        for (int moves = 0; moves < 12 && handle.Get() && Column(*shape) != column; ++moves) {
            const int direction = Column(*shape) < column ? 1 : -1;
            if (byKeys) {
                pointer.PressKey(direction > 0 ? Engine::Key::D : Engine::Key::LeftArrow);
            } else {
                const auto at = shape->GetTransform().Position();
                pointer.TapAtWorld({at.x + direction * 1.5f, 0, 0});
            }
            world.Step();
        }
        ASSERT_TRUE(handle.Get());
        ASSERT_EQ(Column(*shape), column);
        ASSERT_TRUE(StepUntil([&] { return !handle.Get() || !handle->Enabled(); }, 15));
    }
    // Fills the targets from the right, so that no landed cell rests over a target still open.
    void Solve(bool byKeys) {
        for (int column : {6, 4, 2, 0}) {
            const auto before = Root().TargetPositionsReached().size();
            while (!Reached("HoneySolved") && Root().TargetPositionsReached().size() == before && !Root().HasWon()) {
                ASSERT_NO_FATAL_FAILURE(Drop(column, byKeys));
            }
        }
        ASSERT_TRUE(StepUntil([] { return Reached("HoneySolved"); }));
    }
};

TEST_F(HoneyShapesTest, WonByTapsBesideTheFallingShape) {
    ASSERT_NO_FATAL_FAILURE(Solve(false));
    world.StepSeconds(1);
    EXPECT_NE(Find("HoneySpot/HoneyDone"), nullptr);
    EXPECT_NE(Find("TrapSpot/HoneyTrap"), nullptr);
    EXPECT_EQ(Environment().Get("Honey Tetris Trap Final", ""), "DONE");
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(HoneyShapesTest, WonByKeys) { ASSERT_NO_FATAL_FAILURE(Solve(true)); }

TEST_F(HoneyShapesTest, HoneyPiledToTheLoseRowClearsTheBoardAndTheResetButtonWaitsForTheLine) {
    // Column 8 holds no target: the honey piles up there until it reaches the lose half-row.
    for (int drops = 0; drops < 12 && !Root().Grid().RowOccupied(10); ++drops) ASSERT_NO_FATAL_FAILURE(Drop(8, false));
    world.StepSeconds(1.2);
    EXPECT_EQ(Root().InstantiatedShapes().size(), 1u) << "the board is cleared and a new first shape falls";
    EXPECT_FALSE(Root().Grid().RowOccupied(10));
    EXPECT_FALSE(Root().Grid().Occupied(8, 0));
    EXPECT_TRUE(Root().Grid().Occupied(1, 0)) << "the floor is marked again";

    // Right after spawning, the shape is above the reset line: the button does nothing.
    Tap("ResetButton");
    world.StepSeconds(0.3);
    ASSERT_EQ(Root().InstantiatedShapes().size(), 1u);
    const auto first = Root().InstantiatedShapes().front();
    world.StepSeconds(1.5);
    Tap("ResetButton");
    world.StepSeconds(0.8);
    EXPECT_EQ(first.Get(), nullptr) << "the reset clears every shape";
    EXPECT_EQ(Root().InstantiatedShapes().size(), 1u);
    EXPECT_FALSE(Reached("HoneySolved"));
}

// The shipped board with one of its scene values changed.
class HoneySetUpTest : public HomeRoomTest {
protected:
    void EnterChanged(const std::string& from, const std::string& to) {
        auto text = Engine::Resources::LoadText("Scenes/Home/KitchenHoney/Game");
        ASSERT_TRUE(text.has_value());
        const auto at = text->find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text->replace(at, from.size(), to);
        world.SetResource("Scenes/Home/KitchenHoney/Game", *text);
        Engine::Random::Seed(3);
        Enter("HomeKitchenHoney");
    }
    HomeTetrisHoneyRoot& Root() { return Component<HomeTetrisHoneyRoot>("HoneySpot/HoneyGame/Board"); }
};

// More weights than shapes: the draws of the extra weights take the first shape.
TEST_F(HoneySetUpTest, AWeightWithoutATemplateUsesTheFirstShapeWithAWarning) {
    // Seven weights for three shapes, the heaviest without one.
    ASSERT_NO_FATAL_FAILURE(EnterChanged("\"shapeShares\": [", "\"shapeShares\": [1, 1, 1, 50,"));
    EXPECT_TRUE(Warned("Shape shares count is not equal to shapes length: 7 ? 3"));
    EXPECT_TRUE(Warned("has no shape template; the first shape is used."));
    ASSERT_EQ(Root().InstantiatedShapes().size(), 1u);
    EXPECT_NE(Root().InstantiatedShapes().front().Get(), nullptr);
}

TEST_F(HoneySetUpTest, ALoseRowOffTheBoardIsWarnedAboutAndNeverLoses) {
    ASSERT_NO_FATAL_FAILURE(EnterChanged("\"loseThreshold\": 10", "\"loseThreshold\": 40"));
    EXPECT_TRUE(Warned("is off the board; the honey can never pile up to it."));
    EXPECT_FALSE(Root().Grid().RowOccupied(40));
}

TEST(HoneyBoardTest, EveryAccessOutsideTheBoardIsEmptyAndRefused) {
    Game::HoneyBoard board(22, 22);
    Engine::Testing::TestWorld world;
    auto& cell = world.CreateObject("Cell");
    EXPECT_FALSE(board.Set(-1, 0, &cell));
    EXPECT_FALSE(board.Set(22, 5, &cell));
    EXPECT_FALSE(board.Set(3, 22, &cell));
    EXPECT_FALSE(board.Occupied(-1, 0));
    EXPECT_FALSE(board.Occupied(21, 22));
    EXPECT_TRUE(board.Set(21, 21, &cell));
    EXPECT_TRUE(board.Occupied(21, 21));
    EXPECT_TRUE(board.RowOccupied(21));
    board.Refill(11, &cell);
    EXPECT_FALSE(board.Occupied(21, 21));
    EXPECT_TRUE(board.Occupied(21, 0));
    EXPECT_FALSE(board.Occupied(20, 0));
}

}  // namespace
