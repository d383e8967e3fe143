/*
 * Plays the pond's fishing rod from baiting the hook to the catch or the throw-back. The bait's
 * code travels from the inventory item to the environment and from there into the colour counts of
 * the fish, while the rod runs from IDLE through BAIT_INSERTED, MOVING_DOWN and MOVING_UP to
 * UP_WITH_FISH. The right code leads on to the fish's own scene, and a wrong one returns the rod
 * to IDLE. The state is also stored, so the tests leave the room in mid-cycle and check where the
 * rod picks up again.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Fishing/FishBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Fishing/FishingRodBehaviour.h"
#include "Engine/Render/SpriteRenderer.h"
#include "HomeRoomTestSupport.h"

namespace {

using Game::RodState;

// The pond's fishing rod, as shipped, with the infused bait brought from the alchemy machine.
class FishingRodTest : public HomeRoomTest {
protected:
    // The code becomes the content of the bait item, in the same comma-separated form the alchemy
    // machine writes.
    void EnterWithBait(const std::string& code) {
        Seed({"MatchesPickedUp", "BurnerLit", "FrogTourDone", "FrogPickedUp", "FrogBrought", "MosquitoesEaten"});
        Give("InfusedBait", code);
        Enter("HomePondRod");
    }
    Game::FishingRodBehaviour& Rod() { return Component<Game::FishingRodBehaviour>("RodSpot/FishingRod"); }
    // Call it once the rod is MOVING_UP or later: the fish does not hang under FishParent through
    // the whole cycle, and is gone again after a throw-back.
    std::vector<int> FishCounts() {
        auto& fish = Component<Game::FishBehaviour>("FishParent/Fish");
        return {fish.colors[0].value, fish.colors[1].value, fish.colors[2].value};
    }
    // The hook must be baited before the reel is tapped, since the reel does nothing on an empty
    // hook. A failed ASSERT here ends just this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void BaitAndReel() {
        Select("InfusedBait");
        Tap("RodSpot/FishingRod/Hook");
        ASSERT_EQ(Rod().State(), RodState::BAIT_INSERTED);
        Tap("RodSpot/FishingRod/Reel");
        ASSERT_EQ(Rod().State(), RodState::MOVING_DOWN);
    }
};

TEST_F(FishingRodTest, TheRightBaitCatchesTheFishAndShowsTheCatch) {
    EnterWithBait("3,2,2");
    EXPECT_EQ(Rod().State(), RodState::IDLE);
    EXPECT_NEAR(Rod().Value(), 1, 1e-5);
    Tap("RodSpot/FishingRod/Reel");  // no bait on the hook
    Tap("RodSpot/FishingRod/Hook");  // no bait selected
    EXPECT_EQ(Rod().State(), RodState::IDLE);

    ASSERT_NO_FATAL_FAILURE(BaitAndReel());
    EXPECT_FALSE(Inventory().HasItem("InfusedBait"));
    EXPECT_EQ(Environment().Get("Pond Fishing Rod Bait Code", ""), "3,2,2");
    EXPECT_TRUE(Game::GameController::Instance().IsAnimationPlaying());
    world.StepSeconds(1.5);
    // Value is 1 with the hook at the top and falls as it sinks.
    EXPECT_LT(Rod().Value(), 0.6f);
    Tap("RodSpot/FishingRod/Hook");  // while it moves: ignored
    ASSERT_TRUE(StepUntil([&] { return Rod().State() == RodState::MOVING_UP; }));
    EXPECT_EQ(FishCounts(), (std::vector<int>{3, 2, 2}));
    ASSERT_TRUE(StepUntil([&] { return Rod().State() == RodState::UP_WITH_FISH; }));
    EXPECT_NEAR(Rod().Value(), 1, 1e-5);
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());
    world.Step();  // the click barrier opens

    Tap("RodSpot/FishingRod/Hook");
    EXPECT_TRUE(Reached("FishCaught"));
    ASSERT_TRUE(StepUntil([] { return Engine::World::Current().ActiveSceneName() == "HomePondFish"; }));
    world.StepSeconds(0.6);
    Tap("GridSpot/FishGrid/TransparentGrid");
    ASSERT_TRUE(StepUntil([] { return Reached("TransparentGridFound"); }));
    EXPECT_TRUE(Inventory().HasItem("TransparentGrid"));

    // Back at the rod the fish is still on the hook, and the hook shows the catch again.
    MoveTo("PondRod");
    EXPECT_EQ(Rod().State(), RodState::UP_WITH_FISH);
    EXPECT_NE(Find("FishParent/Fish"), nullptr);
    EXPECT_TRUE(LoggedNothingBad());
}

// The code differs from the right one by a single count, 3,2,1 against 3,2,2. The fish still takes
// the counts as given and comes up; the mixture is judged when the hook is tapped.
TEST_F(FishingRodTest, AWrongBaitThrowsTheFishBack) {
    EnterWithBait("3,2,1");
    ASSERT_NO_FATAL_FAILURE(BaitAndReel());
    ASSERT_TRUE(StepUntil([&] { return Rod().State() == RodState::UP_WITH_FISH; }, 8));
    EXPECT_EQ(FishCounts(), (std::vector<int>{3, 2, 1}));
    world.Step();  // the click barrier opens
    Tap("RodSpot/FishingRod/Hook");
    world.StepSeconds(1.2);
    EXPECT_EQ(Rod().State(), RodState::IDLE);
    EXPECT_EQ(Find("FishParent/Fish"), nullptr);
    EXPECT_FALSE(Reached("FishCaught"));
    EXPECT_EQ(Environment().Get("Pond Fishing Rod State", ""), "IDLE");
    EXPECT_EQ(CurrentRoomSceneName(), "PondRod");
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());
}

TEST_F(FishingRodTest, AHookLeftGoingDownComesBackUpWithTheFish) {
    EnterWithBait("3,2");  // a short code from a save: the missing count is 0
    ASSERT_NO_FATAL_FAILURE(BaitAndReel());
    world.StepSeconds(1);
    MoveTo("Pond");
    EXPECT_EQ(Environment().Get("Pond Fishing Rod State", ""), "MOVING_DOWN");

    MoveTo("PondRod");
    // A descent cut short by leaving counts as finished on return: the fish is already on the hook
    // and the climb starts near the bottom, not where the hook was left.
    EXPECT_EQ(Rod().State(), RodState::MOVING_UP);
    EXPECT_LT(Rod().Value(), 0.4f) << "it climbs from the bottom";
    EXPECT_EQ(FishCounts(), (std::vector<int>{3, 2, 0}));
    ASSERT_TRUE(StepUntil([&] { return Rod().State() == RodState::UP_WITH_FISH; }));

    // Left while climbing: the fish is at the top on return.
    Environment().Set("Pond Fishing Rod State", "MOVING_UP");
    MoveTo("Pond");
    MoveTo("PondRod");
    EXPECT_EQ(Rod().State(), RodState::UP_WITH_FISH);
    EXPECT_NEAR(Rod().Value(), 1, 1e-5);
    EXPECT_TRUE(LoggedNothingBad());
}

// The result has three counts whatever the code's length. In "x,2,2,9" the unreadable first part
// becomes 0 without shifting the others, and the fourth part is dropped.
TEST(BaitCodeTest, MissingOrUnreadablePartsCountZero) {
    EXPECT_EQ(Game::BaitCounts("3,2,2"), (std::vector<int>{3, 2, 2}));
    EXPECT_EQ(Game::BaitCounts("1"), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Game::BaitCounts(""), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Game::BaitCounts("x,2,2,9"), (std::vector<int>{0, 2, 2}));
}

}  // namespace
