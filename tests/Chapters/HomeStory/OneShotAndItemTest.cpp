/*
 * Checks three events that happen once and then stay done: Miro waking, the recipe fading in and
 * the honey trap moving. Each leaves a checkpoint or a stored value behind, and a later visit is
 * expected to show the end state without the animation. Tests seed the checkpoints that lead up to
 * the event, enter the scene, let time pass and then come back to compare.
 */
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Text.h"
#include "HomeRoomTestSupport.h"

namespace {

// The Home story's small item and reveal behaviours in their shipped scenes: Miro given the
// potion, the recipe that fades in, the honey trap that moves once.
class OneShotAndItemTest : public HomeRoomTest {
protected:
    std::string StoryPanelText() const {
        auto* object = Find("Story Panel/Panel/Text");
        return object ? object->GetComponent<Engine::Text>()->GetText() : "";
    }
    // The material's _Value runs from 0 for a hidden picture to 1 for one fully shown.
    float RecipeVisibility() {
        return Component<Engine::SpriteRenderer>("Recipe/Picture").GetMaterial().GetFloat("_Value");
    }
};

TEST_F(OneShotAndItemTest, MiroDrinksThePotionWakesUpAndTheHallwayIsShown) {
    Seed({"MatchesPickedUp", "BurnerLit", "HoneySolved", "PotionCreated", "PotionPickedUp"});
    Give("Potion");
    Give("Matches");
    Enter("HomeHallwayChest");

    Select("Matches");
    Tap("SleepingMiroSpot/Miro");
    world.StepSeconds(3);
    EXPECT_EQ(StoryPanelText(), "Miro is fast asleep on the chest. He will not move for anything ordinary.");
    EXPECT_TRUE(Inventory().HasItem("Matches"));
    world.StepSeconds(3);

    Select("Potion");
    Tap("SleepingMiroSpot/Miro");
    // The animation starts with the tap, while the checkpoint is reached only later; the potion is
    // looked for after that.
    EXPECT_TRUE(Game::GameController::Instance().IsAnimationPlaying());
    EXPECT_FALSE(Reached("MiroGotPotion"));
    ASSERT_TRUE(StepUntil([] { return Reached("MiroGotPotion"); }));
    EXPECT_FALSE(Inventory().HasItem("Potion"));
    ASSERT_TRUE(StepUntil([] { return Engine::World::Current().ActiveSceneName() == "HomeHallway"; }));
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());

    MoveTo("HallwayChest");
    // Sleeping and awake Miro hang under different spots, so both paths are checked: one must be
    // gone and the other present.
    EXPECT_EQ(Find("SleepingMiroSpot/Miro"), nullptr);
    EXPECT_NE(Find("AwakeMiroSpot/Miro"), nullptr);
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(OneShotAndItemTest, TheRecipeFadesInOnceItsCheckpointIsReachedAndStaysShown) {
    Seed({"MatchesPickedUp", "BurnerLit"});
    Enter("HomeKitchenAlchemy");
    EXPECT_FLOAT_EQ(RecipeVisibility(), 0) << "hidden until the honey is solved";

    // Reaching the checkpoint elsewhere and coming back: the picture fades in over its time.
    MoveTo("Kitchen");
    // Seeded while the kitchen is open, so the alchemy scene finds the checkpoint when it starts
    // again.
    Seed({"HoneySolved"});
    MoveTo("KitchenAlchemy");
    EXPECT_EQ(Environment().Get("Alchemy Recipe Shown", ""), "Shown");
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(RecipeVisibility(), 1);

    // Loaded directly and given only two steps. The next test shows that a first fade is still
    // below 0.5 by then, so a value of 1 means that no fade ran.
    Engine::World::Current().LoadScene("HomeKitchenAlchemy");
    world.Step(2);
    EXPECT_FLOAT_EQ(RecipeVisibility(), 1) << "shown at once on a later visit";
}

TEST_F(OneShotAndItemTest, TheRecipeFadesInOverItsTimeTheFirstTime) {
    Seed({"MatchesPickedUp", "BurnerLit", "HoneySolved"});
    world.LoadScene("HomeKitchenAlchemy");
    world.Step(2);
    const float early = RecipeVisibility();
    // Above 0 shows that the fade has begun, below 0.5 that the picture did not appear at once.
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.5f);
    world.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(RecipeVisibility(), 1);
}

TEST_F(OneShotAndItemTest, TheHoneyTrapMovesOnlyTheFirstTimeItIsShown) {
    Seed({"HoneySolved"});
    Enter("HomeKitchenHoney");
    EXPECT_EQ(Environment().Get("Honey Tetris Trap Final", ""), "DONE");
    world.StepSeconds(1);
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying()) << "the move's end closes its transaction";
    EXPECT_NEAR(Find("TrapSpot/HoneyTrap/Trap")->GetTransform().LocalPosition().y, 1.8f, 1e-3);

    MoveTo("Kitchen");
    MoveTo("KitchenHoney");
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());
    // Two steps are too short for the move to be waited out, so the trap must already be at its
    // resting height.
    world.Step(2);
    EXPECT_NEAR(Find("TrapSpot/HoneyTrap/Trap")->GetTransform().LocalPosition().y, 1.8f, 1e-3) << "at rest at once";
}

}  // namespace
