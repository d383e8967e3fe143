/*
 * Drives the SlideBlocks and Abacus demo scenes with a simulated pointer and checks where pieces
 * come to rest, what is stored and how often completion is announced. A scene is loaded, its
 * completion event is counted through a subscription, and drags then run against the physics, so
 * the order of drags matters: each starts from the layout the last one left. Two smaller tests
 * cover the rounding of positions to a grid and the warning for a row child that is no bead.
 */
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Puzzles/SlideBlocks/Abacus.h"
#include "Puzzles/SlideBlocks/DraggableBlock.h"
#include "tests/Puzzles/Common/DemoSceneTestSupport.h"

namespace {

using SlideBlocksTest = DemoSceneTest;

// Frames the pointer rests at the end of a drag, so that the piece catches up with it.
constexpr int PhysicsFrames = 20;

std::string SlideBlock(const std::string& name) { return "Slide Board/Blocks/" + name; }

TEST(DraggableBlockSnapTest, HalfwayValuesGoToTheEvenStep) {
    // Ties round to the even multiple: 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(Game::DraggableBlock::Snap({2.5f, 3.5f, -0.5f}, 1), (Engine::Vector3{2, 4, 0}));
    // With a step of 0.5, 1.3 is 2.6 steps, which rounds to 3 and gives 1.5; -0.8 is -1.6 steps,
    // giving -1.
    EXPECT_EQ(Game::DraggableBlock::Snap({1.3f, -0.8f, 0}, 0.5f), (Engine::Vector3{1.5f, -1, 0}));
    // A step of zero leaves the position as it is.
    EXPECT_EQ(Game::DraggableBlock::Snap({1.3f, -0.8f, 0}, 0), (Engine::Vector3{1.3f, -0.8f, 0}));
}

TEST_F(SlideBlocksTest, BlocksSlideOnTheirAxisUntilTheyMeetAnotherAndTheKeyEscapes) {
    LoadDemo("SlideBlocks");
    ExpectCleanLog();
    int completed = 0;
    // The handler holds a reference to the counter, so the subscription is declared after it and
    // destroyed first.
    auto subscription = Get<Game::DraggableBlockRoot>("Slide Board").Completed.Subscribe(
        [&completed](void*, const Engine::EventArgs&) { ++completed; });
    auto& body = Get<Engine::Rigidbody2D>(SlideBlock("Bar A"));

    // Bar A rises until it meets Bar B; pulled sideways too, it keeps its column.
    pointer.PressAtWorld(PositionOf(SlideBlock("Bar A")));
    world.Step();
    EXPECT_EQ(body.bodyType, Engine::RigidbodyType2D::Dynamic);
    for (int step = 1; step <= 10; ++step) {
        // The pointer ends at (4, 3), far past both the column x = 0 and the blocking bar.
        pointer.MoveToWorld(Engine::Vector3{0.4f * step, -2.0f + 0.5f * step, 0});
        world.Step();
    }
    world.Step(PhysicsFrames);
    pointer.Release();
    world.Step();
    EXPECT_EQ(body.bodyType, Engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(PositionOf(SlideBlock("Bar A")), (Engine::Vector3{0, -1, 0}));
    EXPECT_EQ(Environment().Get("Church Slide Block Bar A"), "0 -1 0") << "every release is kept";
    EXPECT_EQ(completed, 0);

    // The key cannot pass Bar A yet.
    DragBy(SlideBlock("Key"), {8, 0.6f, 0}, 10, PhysicsFrames);
    EXPECT_EQ(PositionOf(SlideBlock("Key")), (Engine::Vector3{-1, -2, 0}));
    EXPECT_EQ(completed, 0) << "released away from the exit";
    EXPECT_EQ(StatusText(), "");

    // Clear the way: B to the left wall, A and C up to the top wall, then the key to the exit.
    DragBy(SlideBlock("Bar B"), {-4, 0, 0}, 10, PhysicsFrames);
    EXPECT_EQ(PositionOf(SlideBlock("Bar B")), (Engine::Vector3{-2, 1, 0}));
    DragBy(SlideBlock("Bar A"), {0, 3, 0}, 10, PhysicsFrames);
    // From y = -1 the drag asks for y = 2; the wall holds the bar at 0.
    EXPECT_EQ(PositionOf(SlideBlock("Bar A")), (Engine::Vector3{0, 0, 0}));
    DragBy(SlideBlock("Bar C"), {0, 4, 0}, 10, PhysicsFrames);
    EXPECT_EQ(PositionOf(SlideBlock("Bar C")), (Engine::Vector3{2, 0, 0}));
    DragBy(SlideBlock("Key"), {8, 0, 0}, 10, PhysicsFrames);
    EXPECT_EQ(PositionOf(SlideBlock("Key")), PositionOf("Finish"));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(StatusText(), "Solved!");
    EXPECT_EQ(Environment().Get("Church Slide Block Key"), "3 -2 0");
    // A tap presses and releases without moving, so the key is still at the exit and completion is
    // announced again.
    ASSERT_TRUE(pointer.Tap("Key"));
    EXPECT_EQ(completed, 2) << "every release at the exit";
}

TEST_F(SlideBlocksTest, TheAbacusCompletesWhenEveryBeadIsOnItsMark) {
    LoadDemo("Abacus");
    ExpectCleanLog();
    int completed = 0;
    auto subscription = Get<Game::AbacusRoot>("Abacus").AbacusCompleted.Subscribe(
        [&completed](void*, const Engine::EventArgs&) { ++completed; });
    const auto bead = [](int row, int number) { return "Abacus/Row " + std::to_string(row) + "/Bead " + std::to_string(row) + "-" + std::to_string(number); };

    // Pulled up and left at once, a bead slides along its rod only, and stops at the frame.
    const float rowY = PositionOf(bead(3, 1)).y;
    DragAlong({PositionOf(bead(3, 1)), PositionOf(bead(3, 1)) + Engine::Vector3{-3, 2, 0},
               PositionOf(bead(3, 1)) + Engine::Vector3{-7, 1, 0}}, 8, PhysicsFrames);
    EXPECT_FLOAT_EQ(PositionOf(bead(3, 1)).y, rowY);
    EXPECT_NEAR(PositionOf(bead(3, 1)).x, -3.5f, 0.05f) << "against the left end";
    // Beads stop at the bead before them.
    for (auto [row, number] : {std::pair{3, 2}, {3, 3}, {1, 1}, {1, 2}}) {
        // Checked before each drag, so completion may come only with the last bead, 1-2.
        EXPECT_EQ(completed, 0);
        DragBy(bead(row, number), {-7, 0, 0}, 8, PhysicsFrames);
    }
    // Bead 3-1 rests near -3.5, so its neighbour stops about 0.8 to the right.
    EXPECT_NEAR(PositionOf(bead(3, 2)).x, -2.7f, 0.05f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(StatusText(), "Solved!");
    ASSERT_TRUE(pointer.Tap("Bead 2-1"));
    EXPECT_EQ(completed, 2) << "tested again at each release";
    DragBy(bead(1, 3), {-3, 0, 0}, 8, PhysicsFrames);
    EXPECT_EQ(completed, 2) << "a bead off its mark";
}

TEST_F(SlideBlocksTest, AnAbacusRowChildWithoutABeadIsLeftOutWithAWarning) {
    LoadDemo("Abacus");
    auto& row = world.CreateObject("Loose Row");
    row.CreateChild("Label");
    auto& abacus = world.CreateObject("Loose Abacus").AddComponent<Game::AbacusRoot>();
    // The row is listed before the first step, during which the component is expected to look
    // through its children.
    abacus.wrongLines.emplace_back(row);
    world.Step();
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "Label on row Loose Row is no ball"));
}

}  // namespace
