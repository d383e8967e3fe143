#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemBrick.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"

namespace {

constexpr const char* SnakeKey = "gem wall snake";
constexpr const char* Snake = "GemWall/GemBricks/Snake";

class BirdAndSnakeTest : public TempleRoomTest {
protected:
    bool Animating() { return Controller().IsAnimationPlaying(); }
};

// Once the bird house is open the bird lands, under a transaction; the landing's end reaches its
// checkpoint, the bird then sits on the perch and the feather it brought can be picked up.
TEST_F(BirdAndSnakeTest, TheBirdLandsAndLeavesItsFeather) {
    EnterBefore("BirdHouse", "BIRD_LANDED");
    auto& bird = Get<Engine::Animator>("Bird/BirdLanding/Bird");
    EXPECT_TRUE(bird.WasTriggerSet("Land"));
    EXPECT_TRUE(Animating());
    EXPECT_EQ(ShippedRoomTest::Find("FeatherPickup/FeatherPickup/Feather"), nullptr);
    ASSERT_TRUE(StepUntil([] { return HasReached("BIRD_LANDED"); }, 2));
    EXPECT_FALSE(Animating());

    Step(2);
    Tap("Bird/BirdPerched/Bird");  // its call
    Tap("FeatherPickup/FeatherPickup/Feather");
    ASSERT_TRUE(StepUntil([] { return HasReached("PICKED_UP_FEATHER"); }));
    EXPECT_TRUE(Owns("Feather"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// The stone snake moves once, on the first showing of the gem wall, and is done before the gems
// first flicker (the wall has already chosen its longer first wait); later showings show it at
// rest.
TEST_F(BirdAndSnakeTest, TheSnakeMovesOnceBeforeTheGemsFlicker) {
    EnterBefore("GemWall", "SOLVED_GEM_BRICKS");
    auto& snake = Get<Engine::Animator>(Snake);
    EXPECT_TRUE(snake.WasTriggerSet("Move"));
    EXPECT_EQ(Stored(SnakeKey), "DONE");
    EXPECT_TRUE(Animating());
    auto& gem = Get<Game::TempleGemBrick>("GemWall/GemBricks/Wall/Bricks/Gem1");
    ASSERT_TRUE(StepUntil([&] { return !Animating(); }, 3));
    EXPECT_TRUE(snake.IsInState("Resting"));
    EXPECT_FALSE(gem.ColliderEnabled());

    Enter("GemWall");
    EXPECT_FALSE(Get<Engine::Animator>(Snake).WasTriggerSet("Move"));
    EXPECT_TRUE(Get<Engine::Animator>(Snake).IsInState("Resting"));
    EXPECT_FALSE(Animating());
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

}  // namespace
