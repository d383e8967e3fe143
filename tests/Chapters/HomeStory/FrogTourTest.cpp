/*
 * Walks the frog over the lily pads by tapping them and checks which jumps the root object allows.
 * Each allowed jump sinks the pad left behind, unless it is a final pad, and changes the set of
 * possible moves. Cells are pairs of row and column, from {0, 0} at the top left to {2, 3} at the
 * bottom right. One tour is led into a dead end and reset, and another finishes on the golden pad
 * and frees the frog to be picked up.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeFrogRootBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Frog/HomeLilyPadBehaviour.h"
#include "Engine/Core/Transform.h"
#include "HomeRoomTestSupport.h"

#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>;

// The frog's knight tour on the pond's 3 x 4 lily pads, as shipped: from the top-left pad, to the
// golden pad at the bottom right.
class FrogTourTest : public HomeRoomTest {
protected:
    void SetUp() override { Enter("HomePondLilyPads"); }

    // Row and column are appended as digits, so {1, 2} gives "Tour/FrogTour/Pad12".
    static std::string Pad(Cell cell) { return "Tour/FrogTour/Pad" + std::to_string(cell.first) + std::to_string(cell.second); }
    Game::HomeFrogRootBehaviour& Root() { return Component<Game::HomeFrogRootBehaviour>("Tour/FrogTour"); }
    Game::HomeLilyPadBehaviour& PadAt(Cell cell) { return Component<Game::HomeLilyPadBehaviour>(Pad(cell)); }
    Game::HomeFrogBehaviour& Frog() { return Component<Game::HomeFrogBehaviour>("Tour/FrogTour/Frog"); }

    // The wait outlasts a jump, so the next tap finds the frog seated. A refused tap just lets the
    // time pass.
    void JumpTo(Cell cell) {
        Tap(Pad(cell));
        world.StepSeconds(0.8);
    }
    // Finds each offered pad's cell by comparing addresses with the twelve pads. The order of
    // PossibleMoves is kept, so comparisons with a list of cells check the order too.
    std::vector<Cell> Highlighted() {
        std::vector<Cell> cells;
        for (const auto& pad : Root().PossibleMoves()) {
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 4; ++c) {
                    if (&PadAt({r, c}) == pad.Get()) cells.emplace_back(r, c);
                }
            }
        }
        return cells;
    }
    bool FrogOn(Cell cell) {
        const auto frog = Frog().GetTransform().Position();
        const auto pad = PadAt(cell).GetTransform().Position();
        return std::abs(frog.x - pad.x) < 1e-3f && std::abs(frog.y - pad.y) < 1e-3f;
    }
};

// Both tours visit the eleven pads besides the start once and share their first six jumps. This
// one then crosses the golden pad {2, 3} too early and ends on {1, 0}, whose knight moves {0, 2}
// and {2, 2} are both sunk.
const std::vector<Cell> DeadEndTour = {{1, 2}, {2, 0}, {0, 1}, {1, 3}, {2, 1}, {0, 2}, {2, 3}, {1, 1}, {0, 3}, {2, 2}, {1, 0}};
const std::vector<Cell> GoldenTour = {{1, 2}, {2, 0}, {0, 1}, {1, 3}, {2, 1}, {0, 2}, {1, 0}, {2, 2}, {0, 3}, {1, 1}, {2, 3}};

TEST_F(FrogTourTest, OnlyHighlightedKnightMovesAreObeyed) {
    EXPECT_TRUE(FrogOn({0, 0}));
    EXPECT_EQ(Highlighted(), (std::vector<Cell>{{1, 2}, {2, 1}}));

    JumpTo({1, 1});  // a neighbour, not a knight's move
    JumpTo({0, 0});  // its own pad
    EXPECT_TRUE(FrogOn({0, 0}));
    EXPECT_EQ(Root().CurrentPosition(), (Cell{0, 0}));

    // A tap while the frog is in the air changes nothing.
    Tap(Pad({1, 2}));
    // A few steps put the frog in the air, and the assertion makes sure the next tap really falls
    // within the jump.
    world.Step(3);
    ASSERT_EQ(Frog().CurrentState(), Game::FrogState::JUMPING);
    Tap(Pad({2, 0}));
    world.StepSeconds(0.8);
    EXPECT_TRUE(FrogOn({1, 2}));
    EXPECT_EQ(PadAt({0, 0}).PadPosition(), Game::LilyPadPosition::DOWN);

    // The sunk pad is never offered again.
    JumpTo({2, 0});
    JumpTo({0, 1});
    for (const auto& cell : Highlighted()) EXPECT_NE(cell, (Cell{0, 0}));
    JumpTo({2, 1});  // two rows down and none across
    EXPECT_TRUE(FrogOn({0, 1}));
}

TEST_F(FrogTourTest, ADeadEndIsResetAndTheGoldenTourReachesTheCheckpointOnce) {
    Tap("Tour/FrogTour/ResetPad");  // before the first jump: nothing
    world.StepSeconds(0.8);
    EXPECT_TRUE(FrogOn({0, 0}));

    for (const auto& cell : DeadEndTour) JumpTo(cell);
    EXPECT_TRUE(FrogOn({1, 0}));
    EXPECT_TRUE(Highlighted().empty());
    // The golden pad was crossed on the seventh jump, which must not count as finishing the tour.
    EXPECT_FALSE(Reached("FrogTourDone"));
    EXPECT_EQ(PadAt({2, 3}).PadPosition(), Game::LilyPadPosition::UP) << "a final pad never sinks";

    Tap("Tour/FrogTour/ResetPad");
    world.StepSeconds(0.8);
    EXPECT_TRUE(FrogOn({0, 0}));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_EQ(PadAt({r, c}).PadPosition(), Game::LilyPadPosition::UP);
    }
    EXPECT_EQ(Highlighted(), (std::vector<Cell>{{1, 2}, {2, 1}}));

    // Replays from the start pad, so it also shows that the reset left the tour fully playable.
    for (const auto& cell : GoldenTour) JumpTo(cell);
    ASSERT_TRUE(Reached("FrogTourDone"));
    world.StepSeconds(0.5);
    EXPECT_NE(Find("Tour/PadsAfloat"), nullptr);

    Tap("FrogSpot/FinalPadFrog/Frog");
    ASSERT_TRUE(StepUntil([] { return Reached("FrogPickedUp"); }));
    EXPECT_TRUE(Inventory().HasItem("Frog"));
    EXPECT_TRUE(LoggedNothingBad());
}

}  // namespace
