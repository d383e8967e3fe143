#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearControllerBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearPositionBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/InitiatorLeverBehaviour.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/Resources.h"
#include "HomeRoomTestSupport.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// The workshop's gear board as shipped: a 6 x 3 grid, the root at (0, 1) driven by the crank,
// three loose gears on the bottom row, the target at (5, 1) to turn against the root, and a
// chain from (2, 1) to (4, 1).
class GearBoardTest : public HomeRoomTest {
protected:
    Game::GearControllerBehaviour& Board() { return Component<Game::GearControllerBehaviour>("GearBoard"); }
    Game::InitiatorLeverBehaviour& Crank() { return Component<Game::InitiatorLeverBehaviour>("GearBoard/Crank"); }
    Engine::Vector3 SlotPosition(int x, int y) { return Board().SlotAt(x, y)->GetTransform().Position(); }
    Game::GearBehaviour* GearOn(int x, int y) { return Board().SlotAt(x, y)->Gear; }

    void Move(Engine::Vector3 from, Engine::Vector3 to) { pointer.DragWorld(from, to, 6); }
    void MoveGear(int fromX, int fromY, int toX, int toY) { Move(SlotPosition(fromX, fromY), SlotPosition(toX, toY)); }

    // Drags the crank around its centre by `degrees` (negative: clockwise) in steps of at most 10.
    void TurnCrank(float degrees, float startAngle = 90) {
        const Engine::Vector3 centre = Crank().GetTransform().Position();
        const auto at = [&](float angle) {
            const float radians = angle * Engine::Mathf::Deg2Rad;
            return centre + Engine::Vector3{0.5f * std::cos(radians), 0.5f * std::sin(radians), 0};
        };
        pointer.PressAtWorld(at(startAngle));
        world.Step();
        const int steps = static_cast<int>(std::ceil(std::abs(degrees) / 10));
        for (int i = 1; i <= steps; ++i) {
            pointer.MoveToWorld(at(startAngle + degrees * static_cast<float>(i) / static_cast<float>(steps)));
            world.Step();
        }
        pointer.Release();
        world.Step();
    }
    void PlaceSolution() {
        MoveGear(2, 0, 1, 1);
        MoveGear(3, 0, 2, 1);
        MoveGear(4, 0, 4, 1);
    }
    float Angle(const Game::GearBehaviour& gear) { return gear.GetTransform().EulerAngles().z; }
};

TEST_F(GearBoardTest, DroppedGearsSnapToFreeSlotsOrGoBack) {
    Enter("HomeWorkshopGears");
    auto* loose = GearOn(2, 0);
    ASSERT_NE(loose, nullptr);
    ASSERT_NE(GearOn(0, 1), nullptr);
    EXPECT_FALSE(GearOn(0, 1)->IsDraggable) << "the root stays on its slot";

    // Near the occupied slot of its neighbour and of no free one: back to its own slot.
    Move(SlotPosition(2, 0), SlotPosition(3, 0) + Engine::Vector3{-0.1f, 0.1f, 0});
    EXPECT_EQ(GearOn(2, 0), loose);
    EXPECT_EQ(GearOn(3, 0)->GetTransform().Position().x, SlotPosition(3, 0).x);
    EXPECT_FLOAT_EQ(loose->GetTransform().Position().x, SlotPosition(2, 0).x);

    // Near a free slot: it snaps there.
    Move(SlotPosition(2, 0), SlotPosition(2, 2) + Engine::Vector3{0.3f, -0.5f, 0});
    EXPECT_EQ(GearOn(2, 2), loose);
    EXPECT_EQ(GearOn(2, 0), nullptr);

    // Dragged beyond the board it is held inside the grid's box.
    pointer.PressAtWorld(SlotPosition(2, 2));
    world.Step();
    pointer.MoveToWorld(SlotPosition(5, 2) + Engine::Vector3{3, 3, 0});
    world.Step();
    EXPECT_FLOAT_EQ(loose->GetTransform().Position().x, SlotPosition(5, 2).x);
    EXPECT_FLOAT_EQ(loose->GetTransform().Position().y, SlotPosition(5, 2).y);
    pointer.Release();
    world.Step();
    EXPECT_EQ(GearOn(5, 2), loose) << "a slot beside another gear is free";
    EXPECT_EQ(GearOn(2, 2), nullptr);
    EXPECT_TRUE(LoggedNothingBad());
}

// The crank stands apart from every slot: a gear on the corner slot next to it is dragged, not the crank.
TEST_F(GearBoardTest, AGearOnTheSlotBesideTheCrankIsDraggedNotTheCrank) {
    Enter("HomeWorkshopGears");
    auto* loose = GearOn(2, 0);
    ASSERT_NE(loose, nullptr);
    MoveGear(2, 0, 0, 0);
    ASSERT_EQ(GearOn(0, 0), loose);
    const float crankBefore = Crank().Value();

    MoveGear(0, 0, 1, 0);
    EXPECT_EQ(GearOn(1, 0), loose);
    EXPECT_EQ(GearOn(0, 0), nullptr);
    EXPECT_FLOAT_EQ(Crank().Value(), crankBefore);
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(GearBoardTest, TheFinishedTrainSolvesAfterTwoFullClockwiseTurns) {
    Enter("HomeWorkshopGears");
    PlaceSolution();
    const auto& graph = Board().GetGraph();
    ASSERT_TRUE(graph.HasAllTargetsAttached());
    const auto* target = GearOn(5, 1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(graph.Direction().at(target), -1);
    EXPECT_EQ(graph.Direction().at(GearOn(4, 1)), 1) << "the chain turns its gear like the one it comes from";

    // Counter-clockwise does nothing.
    const float targetBefore = Angle(*target);
    TurnCrank(90);
    EXPECT_EQ(Board().TurnedValue(), 0);
    EXPECT_FLOAT_EQ(Angle(*target), targetBefore);

    TurnCrank(-719);
    EXPECT_NEAR(Board().TurnedValue(), -719, 0.05);
    EXPECT_FALSE(Reached("GearsSolved"));
    EXPECT_GT(std::abs(Angle(*target) - targetBefore), 0.5f) << "the target turns with the crank";

    // Moving a gear restarts the count, even back onto its own slot.
    MoveGear(4, 1, 4, 1);
    EXPECT_EQ(Board().TurnedValue(), 0);
    TurnCrank(-719);
    EXPECT_FALSE(Reached("GearsSolved"));
    TurnCrank(-1.5f);
    ASSERT_TRUE(Reached("GearsSolved"));
    EXPECT_TRUE(Game::GameController::Instance().IsAnimationPlaying());

    // Locked: the crank and the gears ignore the pointer while the train turns by itself.
    world.StepSeconds(1.5);
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());
    const float crankBefore = Crank().Value();
    world.StepSeconds(0.5);
    EXPECT_NEAR(Crank().Value() - crankBefore, -60, 3);
    MoveGear(1, 1, 1, 2);
    EXPECT_NE(GearOn(1, 1), nullptr);
    EXPECT_NE(Find("ShovelSpot/GearsShovel/Shovel"), nullptr);
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(GearBoardTest, ALoopLocksTheCrankAndAnUnfinishedTrainNeverSolves) {
    Enter("HomeWorkshopGears");
    MoveGear(2, 0, 1, 1);
    MoveGear(3, 0, 1, 2);
    MoveGear(4, 0, 0, 2);
    ASSERT_TRUE(Board().GetGraph().IsCycle());
    EXPECT_FALSE(Crank().IsRotateable);
    const float before = Crank().Value();
    TurnCrank(-90);
    EXPECT_EQ(Crank().Value(), before);

    // Breaking the loop frees the crank; a train that does not reach the target turns without
    // counting towards the solve.
    MoveGear(0, 2, 4, 1);
    EXPECT_TRUE(Crank().IsRotateable);
    ASSERT_FALSE(Board().GetGraph().HasSomeTargetsAttached()) << "the chain has no gear at its other end";
    const float gearBefore = Angle(*GearOn(1, 2));
    TurnCrank(-800);
    EXPECT_GT(std::abs(Angle(*GearOn(1, 2)) - gearBefore), 1);
    EXPECT_EQ(Board().TurnedValue(), 0);
    EXPECT_FALSE(Reached("GearsSolved"));
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(GearBoardTest, ASolvedBoardTurnsByItselfFromTheStart) {
    Seed({"GearsSolved"});
    Enter("HomeWorkshopGears");
    EXPECT_FALSE(Crank().IsRotateable);
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());
    const float before = Crank().Value();
    world.StepSeconds(1);
    EXPECT_NEAR(Crank().Value() - before, -120, 3);
    EXPECT_TRUE(LoggedNothingBad());
}

}  // namespace

namespace {

// The shipped board with a gear and a chain authored on slots the 6 x 3 grid lacks.
class GearBoardSetUpTest : public HomeRoomTest {};

TEST_F(GearBoardSetUpTest, ASlotOutsideTheGridIsWarnedAboutAndSkipped) {
    auto text = Engine::Resources::LoadText("Scenes/Home/HomeWorkshopGears");
    ASSERT_TRUE(text.has_value());
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"\"initialGears\": [", "\"initialGears\": [{\"x\": 6, \"y\": 0, \"template\": \"Scenes/Home/WorkshopGears/Loose\"}, "},
             {"\"links\": [", "\"links\": [{\"pos1\": [2, 1], \"pos2\": [2, 3]}, "}}) {
        const auto at = text->find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text->replace(at, from.size(), to);
    }
    world.SetResource("Scenes/Home/HomeWorkshopGears", *text);
    Enter("HomeWorkshopGears");
    EXPECT_TRUE(Warned("'GearBoard': slot (6, 0) is outside the 6 x 3 grid; skipped."));
    EXPECT_TRUE(Warned("'GearBoard': slot (2, 3) is outside the 6 x 3 grid; skipped."));
    auto& board = Component<Game::GearControllerBehaviour>("GearBoard");
    EXPECT_EQ(board.Gears().size(), 5u) << "the root, the three loose gears and the target";

    // The board plays on: the shipped chain still drives the target.
    pointer.DragWorld(board.SlotAt(2, 0)->GetTransform().Position(), board.SlotAt(1, 1)->GetTransform().Position(), 6);
    pointer.DragWorld(board.SlotAt(3, 0)->GetTransform().Position(), board.SlotAt(2, 1)->GetTransform().Position(), 6);
    pointer.DragWorld(board.SlotAt(4, 0)->GetTransform().Position(), board.SlotAt(4, 1)->GetTransform().Position(), 6);
    EXPECT_TRUE(board.GetGraph().HasAllTargetsAttached());
}

}  // namespace
