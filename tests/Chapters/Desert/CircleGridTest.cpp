/*
 * Checks a puzzle of overlapping circles whose quarter turns carry shared points around, first on
 * a bare matrix of numbers and then in the room. In the matrix a circle covers a 3 x 3 block and
 * its four points sit at the middle of the block's sides; neighbouring blocks overlap by one line,
 * which is where a point is shared. The room tests tap a circle's centre, let the turn end and ask
 * the rule component which point lies in a cell. The last turn of the right order marks the puzzle
 * solved and leads back to the hall.
 */
#include "Chapters/Chapter9/Stories/DesertStory/CircleGrid/CircleGridMatrix.h"
#include "Chapters/Chapter9/Stories/DesertStory/CircleGrid/DesertCircleGrid.h"
#include "Engine/Core/Transform.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

#include <cmath>

namespace {

using Game::CircleGridMatrix;
using Game::GridCell;

// A matrix of point numbers 0.. in matrix order for a rows × cols grid (-1 in the empty cells).
std::vector<std::vector<int>> Numbered(int rows, int cols) {
    // Each circle adds two lines to the one it shares with its neighbour, hence 2 * n + 1: one
    // circle needs 3 x 3 cells, two side by side 3 x 5.
    std::vector<std::vector<int>> cells(2 * rows + 1, std::vector<int>(2 * cols + 1, -1));
    int next = 0;
    for (int r = 0; r < 2 * rows + 1; ++r)
        for (int c = 0; c < 2 * cols + 1; ++c)
            if (CircleGridMatrix::IsPointCell(r, c)) cells[r][c] = next++;
    return cells;
}

TEST(CircleGridMatrixTest, ATurnMovesTheRightCellToTheTopAndFourTurnsComeBack) {
    // The count is rows * (cols + 1) + cols * (rows + 1), so 2 x 2 circles have 6 + 6 = 12 points
    // and not 16, since neighbours share.
    EXPECT_EQ(CircleGridMatrix::PointCount(1, 1), 4);
    EXPECT_EQ(CircleGridMatrix::PointCount(2, 2), 12);
    EXPECT_EQ(CircleGridMatrix::PointCount(3, 3), 24);
    EXPECT_EQ(CircleGridMatrix::InterpolateRowsAndCols(1), (std::array<int, 3>{2, 3, 4}));
    auto grid = Numbered(1, 1);  // top 0, left 1, right 2, bottom 3
    const auto start = grid;
    ASSERT_TRUE(CircleGridMatrix::Turn(grid, 0, 0));
    EXPECT_EQ(grid[0][1], 2);  // the right one is on top
    EXPECT_EQ(grid[1][0], 0);  // the former top is on the left
    // Three more turns after the one above make four, a full round.
    for (int i = 0; i < 3; ++i) CircleGridMatrix::Turn(grid, 0, 0);
    EXPECT_EQ(grid, start);
    // A 1 x 1 grid has no circle in row 1: the turn is refused and the cells stay untouched.
    EXPECT_FALSE(CircleGridMatrix::Turn(grid, 1, 0));
    EXPECT_EQ(grid, start);
}

TEST(CircleGridMatrixTest, ASharedPointFollowsTheCircleTurnedLast) {
    // The points are 0 and 1 on top, 2, 3 and 4 in the middle row, 5 and 6 below, so the shared
    // one is 3.
    auto grid = Numbered(1, 2);
    const int shared = grid[1][2];          // between circles (0, 0) and (0, 1)
    CircleGridMatrix::Turn(grid, 0, 0);     // the shared point goes to the top of circle (0, 0)
    EXPECT_EQ(grid[0][1], shared);
    CircleGridMatrix::Turn(grid, 0, 1);
    // Turning circle (0, 1) brings its own top, point 1, into the shared cell; point 3 now lies at
    // the top of circle (0, 0), out of that circle's reach.
    EXPECT_NE(grid[1][2], shared);
    CircleGridMatrix::Turn(grid, 0, 0);  // left ← top: it stays with circle (0, 0)
    EXPECT_EQ(grid[1][0], shared);
}

constexpr const char* Solved = "SOLVED_CIRCLE_GRID";
const DesertRoomTest::Seed Unlocked{{"PLACED_RED_SCARAB", "PLACED_BLUE_SCARAB"}, {}, {}};

// The shipped grid: 2 × 2 circles of radius 1.7 centred on (0, 0.3).
Engine::Vector3 CircleCentre(int i, int j) {
    // Neighbouring centres lie 1.7 * sqrt(2), about 2.404, apart. That is more than the radius, so
    // a tap on one centre falls outside the circles next to it.
    const float a = 1.7f * std::sqrt(2.f);
    return {(j - 0.5f) * a, 0.3f + (0.5f - i) * a, 0};
}

class CircleGridTest : public DesertRoomTest {
protected:
    Game::DesertCircleItemsRoot& Rule() { return *Object("Points").GetComponent<Game::DesertCircleItemsRoot>(); }
    std::string PointAt(GridCell cell) {
        auto* item = Rule().ItemAt(cell);
        // An empty cell gives an empty name, so a comparison with a point's name fails instead of
        // dereferencing null.
        return item ? item->GetGameObject().Name() : "";
    }
    void TurnCircle(int i, int j) {
        TapAtWorld(CircleCentre(i, j));
        // The wait has to outlast the turn, because a tap made while a circle turns is ignored.
        StepSeconds(0.7);
    }
};

TEST_F(CircleGridTest, TheFourTurnsOfTheSocketsSolveItAndLeadBackToTheHall) {
    Enter("CircleDoor", Unlocked);
    ASSERT_EQ(PointAt({0, 1}), "Point1");
    TurnCircle(0, 0);
    EXPECT_EQ(PointAt({0, 1}), "Point4");  // the right point of the top-left circle is now on top
    const Engine::Vector3 top = Object("Point4").GetTransform().Position();
    EXPECT_NEAR(top.x, CircleCentre(0, 0).x, 1e-3);
    // 1.2021 is half the distance between centres, the offset of a point from the centre of its
    // circle.
    EXPECT_NEAR(top.y, CircleCentre(0, 0).y + 1.2021f, 1e-2);
    TurnCircle(1, 1);
    TurnCircle(0, 1);
    // Three of the four turns must not count as solved.
    EXPECT_FALSE(Reached(Solved));
    TurnCircle(1, 0);
    EXPECT_TRUE(Animating());
    ASSERT_TRUE(Arrives("Hall"));
    EXPECT_TRUE(Reached(Solved));
    EXPECT_TRUE(WarningsAndErrors().empty());

    // The solved state is kept: entering again shows the open door, and the grid is gone.
    Enter("CircleDoor");
    EXPECT_NE(Find("CircleDoorPuzzle/CircleDoorOpen"), nullptr);
    EXPECT_EQ(Find("CircleDoorPuzzle/CircleGrid"), nullptr);
}

TEST_F(CircleGridTest, ATapDuringATurnTurnsNothingElse) {
    Enter("CircleDoor", Unlocked);
    TapAtWorld(CircleCentre(0, 0));
    TapAtWorld(CircleCentre(0, 1));  // every circle is kept from presses while one turns
    StepSeconds(0.7);
    // Had the second tap counted, Point5 would be on top of circle (0, 1) here.
    EXPECT_EQ(PointAt({0, 3}), "Point2");
    EXPECT_EQ(PointAt({0, 1}), "Point4");
    TurnCircle(0, 1);  // and takes taps again once the turn has ended
    EXPECT_EQ(PointAt({0, 3}), "Point5");
}

TEST_F(CircleGridTest, APressFromACircleOutsideTheGridIsLoggedAndIgnored) {
    Enter("CircleDoor", Unlocked);
    auto circles = world.GetWorld().FindObjectsOfType<Game::DesertCircleItem>();
    // The list is taken before the stray circle exists, so its front is a circle of the grid and
    // its event is one the rule listens to.
    ASSERT_EQ(circles.size(), 4u);
    auto& outsider = world.CreateObject("Stray").AddComponent<Game::DesertCircleItem>();
    Game::CircleItemEventArgs args;
    args.item = &outsider;
    // The sender belongs to the grid and only args.item does not, so the warning shows that the
    // rule looks up the item.
    circles.front()->Pressed.Raise(circles.front(), args);
    EXPECT_TRUE(Warned(Game::DesertCircleItemsRoot::CircleNotFound));
    EXPECT_EQ(PointAt({0, 1}), "Point1");
    EXPECT_EQ(PointAt({1, 0}), "Point3");
}

TEST_F(CircleGridTest, ASpeedOfZeroTurnsAtOnce) {
    Enter("CircleDoor", Unlocked);
    for (auto* circle : world.GetWorld().FindObjectsOfType<Game::DesertCircleItem>()) circle->speed = 0;
    TapAtWorld(CircleCentre(0, 0));
    // No time is given for a turn, just two frames, and the point must already stand at its final
    // place.
    Step(2);
    auto circles = world.GetWorld().FindObjectsOfType<Game::DesertCircleItem>();
    for (auto* circle : circles) EXPECT_FALSE(circle->IsTurning());
    EXPECT_EQ(PointAt({0, 1}), "Point4");
    EXPECT_NEAR(Object("Point4").GetTransform().Position().y, CircleCentre(0, 0).y + 1.2021f, 1e-2);
}

TEST_F(CircleGridTest, AnOrderShorterThanTheGridIsLoggedAndNothingIsBuilt) {
    Enter("CircleDoor", Unlocked);
    const auto& shipped = *Object("Builder").GetComponent<Game::DesertCircleRoot>();
    auto& gridObject = world.CreateObject("ShortGrid");
    auto& builder = gridObject.AddComponent<Game::DesertCircleRoot>();
    auto& rule = world.CreateObject("ShortPoints", &gridObject).AddComponent<Game::DesertCircleItemsRoot>();
    // The builder and the rule refer to each other, and both links must be set before CreateMap
    // runs.
    builder.circlePrefab = shipped.circlePrefab;
    builder.circlesParent = &gridObject;
    builder.desertCircleItemsRoot = &rule;
    rule.desertCircleRoot = &builder;
    for (int i = 0; i < 4; ++i) {
        auto& point = world.CreateObject("ShortPoint", &rule.GetGameObject()).AddComponent<Game::DesertPointItem>();
        // The fourth point is left out of items but kept in orderedItems, so only the first list
        // is too short.
        if (i < 3) rule.items.emplace_back(&point);
        rule.orderedItems.emplace_back(&point);
    }
    builder.CreateMap();  // a 1 x 1 grid holds four points; three are listed
    EXPECT_TRUE(Warned("neither built nor judged"));
    // The one child is ShortPoints; a circle that had been built would be a second. The four
    // circles counted below are those of the room's own grid.
    EXPECT_EQ(gridObject.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(world.GetWorld().FindObjectsOfType<Game::DesertCircleItem>().size(), 4u);
}

}  // namespace
