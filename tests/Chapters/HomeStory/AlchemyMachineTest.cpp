#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/AlchemyLeverBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/AlchemyMachineControllerBehaviour.h"
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/BaitHolderBehaviour.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "HomeRoomTestSupport.h"

namespace {

using Game::AlchemyMachineControllerBehaviour;

// The kitchen's alchemy machine, its burner and its bait, as shipped.
class AlchemyMachineTest : public HomeRoomTest {
protected:
    AlchemyMachineControllerBehaviour& Machine() { return Component<AlchemyMachineControllerBehaviour>("Machine"); }

    // One tap press: its animation pours one drop, which takes the pour time.
    void Pour(const std::string& tap, int drops) {
        for (int i = 0; i < drops; ++i) {
            Tap(tap);
            world.StepSeconds(0.9);
        }
    }
    void PullLever(const std::string& lever) {
        Tap(lever);
        world.StepSeconds(2.0);
    }
    float Liquid(const std::string& parameter) {
        return Component<Engine::SpriteRenderer>("Machine/Liquid").GetMaterial().GetFloat(parameter);
    }
};

TEST_F(AlchemyMachineTest, MatchesLightTheBurnerAndSwitchOnOnlyTheBaitLeverWithoutTheHoney) {
    Seed({"MatchesPickedUp"});
    Give("Matches");
    Enter("HomeKitchenAlchemy");
    Tap("Burner");  // nothing selected: nothing happens
    EXPECT_FALSE(Reached("BurnerLit"));
    EXPECT_EQ(Find("Burner/Flame"), nullptr);

    Select("Matches");
    Tap("Burner");
    EXPECT_TRUE(Reached("BurnerLit"));
    EXPECT_FALSE(Inventory().HasItem("Matches"));
    world.StepSeconds(1);
    EXPECT_NE(Find("Burner/Flame"), nullptr);
    EXPECT_TRUE(Component<Game::AlchemyLeverBehaviour>("BaitLever").IsEnabled());
    EXPECT_FALSE(Component<Game::AlchemyLeverBehaviour>("PotionLever").IsEnabled());
    EXPECT_EQ(Environment().Get("Alchemy Bait Lever Enabled", ""), "AnimationRan");

    // The potion lever ignores presses: 2, 1, 3 poured and pulled, nothing brewed.
    Pour("RedTap", 2);
    Pour("GreenTap", 1);
    Pour("BlueTap", 3);
    PullLever("PotionLever");
    EXPECT_FALSE(Reached("PotionCreated"));
    EXPECT_TRUE(LoggedNothingBad());
}

// A still machine shows no drops: they fall only while a tap pours, and stop with it.
TEST_F(AlchemyMachineTest, TheDropsFallOnlyWhileATapPours) {
    Seed({"MatchesPickedUp", "BurnerLit"});
    Enter("HomeKitchenAlchemy");
    auto& drops = Component<Engine::ParticleSystem>("Machine/Drops");
    world.StepSeconds(2);
    EXPECT_FALSE(drops.IsPlaying());
    EXPECT_EQ(drops.ParticleCount(), 0);

    Tap("RedTap");
    EXPECT_TRUE(StepUntil([&] { return drops.IsPlaying(); }));
    world.StepSeconds(3);
    EXPECT_FALSE(drops.IsPlaying());
    EXPECT_EQ(drops.ParticleCount(), 0) << "the last drops have fallen";
    EXPECT_EQ(Machine().ColorValues()[0], 1);
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(AlchemyMachineTest, TheRecipeBrewsThePotionAWrongMixtureOnlyEmptiesTheMachine) {
    Seed({"MatchesPickedUp", "BurnerLit", "HoneySolved"});
    Enter("HomeKitchenAlchemy");
    EXPECT_TRUE(Component<Game::AlchemyLeverBehaviour>("PotionLever").IsEnabled());
    EXPECT_NE(Find("PotionSpot/NoPotion"), nullptr);

    // Each drop raises the liquid by a ninth and its colour by a third; a fourth drop of one colour pours nothing.
    Pour("RedTap", 4);
    EXPECT_EQ(Machine().ColorValues()[0], 3);
    EXPECT_NEAR(Machine().Height(), 3.0f / 9.0f, 1e-4);
    EXPECT_NEAR(Liquid("_Color1Quantity"), 1.0f, 1e-4);
    Pour("GreenTap", 1);
    Pour("BlueTap", 2);
    PullLever("PotionLever");
    EXPECT_FALSE(Reached("PotionCreated"));
    EXPECT_EQ(Machine().ColorValues()[0], 0);
    EXPECT_NEAR(Machine().Height(), 0.0f, 1e-4);
    EXPECT_FALSE(Machine().IsWorking());

    Pour("RedTap", 2);
    Pour("GreenTap", 1);
    Pour("BlueTap", 3);
    PullLever("PotionLever");
    ASSERT_TRUE(Reached("PotionCreated"));
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());

    world.StepSeconds(0.5);
    Tap("PotionSpot/MachinePotion/Potion");
    ASSERT_TRUE(StepUntil([] { return Reached("PotionPickedUp"); }));
    EXPECT_TRUE(Inventory().HasItem("Potion"));
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(AlchemyMachineTest, TheBaitTakesTheMixtureAsItsCodeAndTheDispenserGivesOneBaitAtATime) {
    Seed({"MatchesPickedUp", "BurnerLit"});
    Enter("HomeKitchenAlchemy");
    PullLever("BaitLever");  // no bait in the holder: nothing happens
    EXPECT_FALSE(Machine().IsWorking());

    Tap("BaitDispenser");
    world.StepSeconds(1);
    ASSERT_TRUE(Inventory().HasItem("EmptyBait"));
    Tap("BaitDispenser");  // one exists already
    world.StepSeconds(1);
    EXPECT_EQ(Inventory().Owned().Size(), 1u);

    Select("EmptyBait");
    Tap("BaitHolder");
    EXPECT_FALSE(Inventory().HasItem("EmptyBait"));
    EXPECT_EQ(Environment().Get("Alchemy Bait Holder", ""), "HAS_EMPTY_BAIT");
    Tap("BaitDispenser");  // the holder holds one
    world.StepSeconds(1);
    EXPECT_FALSE(Inventory().HasItem("EmptyBait"));

    Pour("RedTap", 3);
    Pour("GreenTap", 2);
    Pour("BlueTap", 2);
    PullLever("BaitLever");
    EXPECT_EQ(Environment().Get("Alchemy Infused Bait Code", ""), "3,2,2");
    EXPECT_EQ(Component<Game::BaitHolderBehaviour>("BaitHolder").State(), Game::HolderState::HAS_INFUSED_BAIT);

    // The holder keeps its bait across visits.
    MoveTo("Kitchen");
    MoveTo("KitchenAlchemy");
    EXPECT_EQ(Component<Game::BaitHolderBehaviour>("BaitHolder").State(), Game::HolderState::HAS_INFUSED_BAIT);
    Tap("BaitHolder");
    world.StepSeconds(1);
    ASSERT_TRUE(Inventory().HasItem("InfusedBait"));
    EXPECT_EQ(Inventory().FindOwned("InfusedBait")->Content, "3,2,2");
    EXPECT_EQ(Environment().Get("Alchemy Bait Holder", ""), "EMPTY");
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(AlchemyMachineTest, TheDispenserRefusesWhileTheRodHoldsABait) {
    Seed({"MatchesPickedUp", "BurnerLit"});
    Environment().Set("Pond Fishing Rod State", "BAIT_INSERTED");
    Enter("HomeKitchenAlchemy");
    Tap("BaitDispenser");
    world.StepSeconds(1);
    EXPECT_FALSE(Inventory().HasItem("EmptyBait"));
}

// A stored rod or holder state that is none of their names is read as the authored one, idle and
// empty, by the dispenser as by the holder and the rod: the chain never stalls on it.
TEST_F(AlchemyMachineTest, AStateThatIsNoNameIsReadAsIdleAndEmptyByTheWholeChain) {
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"Pond Fishing Rod State", "Idle"}, {"Pond Fishing Rod State", "FULL"},
             {"Alchemy Bait Holder", "FULL"}, {"Alchemy Bait Holder", "empty"}}) {
        SCOPED_TRACE(key + " " + value);
        Inventory().Reset();
        Environment().Reset();
        Seed({"MatchesPickedUp", "BurnerLit"});
        Environment().Set(key, value);
        Enter("HomeKitchenAlchemy");
        EXPECT_EQ(Component<Game::BaitHolderBehaviour>("BaitHolder").State(), Game::HolderState::EMPTY);
        Tap("BaitDispenser");
        world.StepSeconds(1);
        EXPECT_TRUE(Inventory().HasItem("EmptyBait"));
        EXPECT_TRUE(Warned("\"" + value + "\" of \"" + key + "\""));
    }
}

}  // namespace

namespace {

// The shipped machine with one of its scene values changed.
class AlchemyMachineSetUpTest : public AlchemyMachineTest {
protected:
    void EnterChanged(const std::string& from, const std::string& to) {
        auto text = Engine::Resources::LoadText("Scenes/Home/HomeKitchenAlchemy");
        ASSERT_TRUE(text.has_value());
        const auto at = text->find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text->replace(at, from.size(), to);
        world.SetResource("Scenes/Home/HomeKitchenAlchemy", *text);
        Seed({"MatchesPickedUp", "BurnerLit", "HoneySolved"});
        Enter("HomeKitchenAlchemy");
    }
};

TEST_F(AlchemyMachineSetUpTest, AMachineAllowingNoDropsPoursNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterChanged("\"colorIncrements\": 3", "\"colorIncrements\": 0"));
    Pour("RedTap", 2);
    EXPECT_EQ(Machine().ColorValues()[0], 0);
    EXPECT_NEAR(Machine().Height(), 0.0f, 1e-5);
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(AlchemyMachineSetUpTest, ATapBeyondTheThreeColoursIsIgnoredWithAWarning) {
    // The red tap listed fourth: it has no colour of its own.
    ASSERT_NO_FATAL_FAILURE(EnterChanged("\"taps\": [", "\"taps\": [{\"ref\": \"tap1:TapBehaviour\"}, {\"ref\": \"tap2:TapBehaviour\"}, "
                                                      "{\"ref\": \"tap1:TapBehaviour\"},"));
    Pour("RedTap", 1);
    EXPECT_TRUE(Warned(AlchemyMachineControllerBehaviour::UnknownTapWarning));
    EXPECT_EQ(Machine().ColorValues(), (std::array<int, 3>{0, 0, 0}));
    Pour("GreenTap", 1);
    EXPECT_EQ(Machine().ColorValues()[0], 1) << "the green tap now pours the first colour";
}

}  // namespace
