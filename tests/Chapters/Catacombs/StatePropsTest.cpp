#include "tests/Chapters/Catacombs/CatacombsPropTest.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CabinetBehaviour.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsStone.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsTappedProps.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameController/Rooms/RoomScene.h"

namespace {

class StatePropsTest : public CatacombsPropTest {
protected:
    static constexpr const char* Stone = "Stone/StoneLoose/LooseStone";
    static constexpr const char* StoneKey = "catacombs_stone_block_LooseStone";

    // Taps the stone and lets its jiggle end.
    void Jiggle() {
        Tap(Stone);
        world.StepSeconds(0.6);
    }
    // Taps the loose stone until it starts to fall (under a transaction); the taps it took.
    int TapUntilTheStoneFalls() {
        for (int taps = 1; taps <= 6; ++taps) {
            Tap(Stone);
            if (Controller().IsAnimationPlaying()) return Triggered(Stone, "Fall") ? taps : -taps;
            world.StepSeconds(0.6);
        }
        return 0;
    }
};

// Three jiggles, each stored as it ends, loosen the stone; the fourth tap makes it fall under a
// transaction and shows the bishop behind it.
TEST_F(StatePropsTest, TheStoneFallsAfterItsThirdJiggle) {
    Enter("Ossuary");
    Tap(Stone);
    EXPECT_FALSE(Component<Game::CatacombsStone>(Stone).CanStartNextAnim());
    Tap(Stone);  // ignored mid-jiggle
    world.StepSeconds(0.6);
    EXPECT_EQ(Stored(StoneKey), "1");
    Jiggle();
    Jiggle();
    EXPECT_EQ(Stored(StoneKey), "3");
    EXPECT_TRUE(Component<Game::CatacombsStone>(Stone).IsFinishAnim());
    Tap(Stone);
    EXPECT_TRUE(Triggered(Stone, "Fall"));
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    ASSERT_TRUE(StepUntil([] { return Reached("STONE_FELL"); }));
    world.Step(3);
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    EXPECT_NE(Find("BishopSpot/PickupBishop/Bishop"), nullptr);
    ExpectNoWarnings();
}

// A returning player finds the stone where they left it and must play the jiggle that frees it
// again, also when all three were done before; a stored stage that is not a number counts as none.
TEST_F(StatePropsTest, TheStoneReEnteredMidWayStartsFromItsStoredStage) {
    struct Row {
        std::string stored;
        const char* trigger;
        int taps;
    } rows[] = {{"2", "Intermediate 2", 2},          {"3", "Intermediate 3", 2}, {"7", "Intermediate 3", 2},
                {"2147483647", "Intermediate 3", 2}, {"lots", nullptr, 4},    {"-2147483648", nullptr, 4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        Enter("Ossuary", {{}, {{StoneKey, row.stored}}});
        for (const char* trigger : {"Intermediate 1", "Intermediate 2", "Intermediate 3"}) {
            EXPECT_EQ(Triggered(Stone, trigger), row.trigger && std::string(row.trigger) == trigger) << trigger;
        }
        EXPECT_EQ(Warned("is not one its object can take"), row.trigger == nullptr);
        EXPECT_EQ(TapUntilTheStoneFalls(), row.taps);
        // The jiggle played again counts no further than the last stage.
        EXPECT_EQ(Stored(StoneKey), "3");
        world.Log().Clear();
    }
}

// The closet in the wine cellar opens and closes at a tap, is found as it was left, and its view
// in the Crypt shows the same.
TEST_F(StatePropsTest, TheClosetRemembersItsDoorAndTheCryptShowsIt) {
    Enter("WineCellar", {{"BURNED_SPIDERWEB"}});
    EXPECT_EQ(Find("LadderCloset/OpenedDoor"), nullptr);
    EXPECT_EQ(Find("LadderCloset/OpenedDoor/TapSpot"), nullptr);
    Tap("LadderCloset/ClosedDoor");
    EXPECT_NE(Find("LadderCloset/OpenedDoor"), nullptr);
    EXPECT_EQ(Find("LadderCloset/ClosedDoor"), nullptr);
    EXPECT_EQ(Stored("catacombs_LadderCloset"), "opened");
    world.Step(2);
    Tap("LadderCloset/OpenedDoor/TapSpot/PickupTap/Tap");
    ASSERT_TRUE(StepUntil([] { return Reached("PICKED_UP_TAP"); }));

    Reload("WineCellar");
    EXPECT_NE(Find("LadderCloset/OpenedDoor"), nullptr);
    Enter("Crypt");
    EXPECT_NE(Find("LadderCloset/OpenedDoor"), nullptr);
    EXPECT_EQ(Find("LadderCloset/ClosedDoor"), nullptr);

    Enter("WineCellar");
    Tap("LadderCloset/OpenedDoor");
    EXPECT_EQ(Stored("catacombs_LadderCloset"), "closed");
    Enter("Crypt");
    EXPECT_NE(Find("LadderCloset/ClosedDoor"), nullptr);
    ExpectNoWarnings();

    // Any other stored value leaves the doors as the scene has them, with a warning.
    Enter("Crypt", {{}, {{"catacombs_LadderCloset", "ajar"}}});
    EXPECT_TRUE(Warned("Something went wrong: there are only two types!"));
    EXPECT_NE(Find("LadderCloset/ClosedDoor"), nullptr);
}

// The bellows only swing, one swing at a time, until the wine has flowed out of the cask; then a
// tap blows the empty cask over under a transaction, and the bellows only swing again.
TEST_F(StatePropsTest, TheBellowsSwingUntilTheWineHasFlowedThenTopplesTheCask) {
    Enter("WineCellar", {{"PLACED_TAP"}});
    const std::string bellows = "Bellows/BellowsReady/Bellows";
    Tap(bellows);
    EXPECT_TRUE(Component<Game::CatacombsBellow>(bellows).IsAnimating());
    Tap(bellows);
    EXPECT_EQ(Object(bellows).GetComponent<Engine::Animator>()->TriggerHistory(), std::vector<std::string>{"Swing"});
    world.StepSeconds(0.7);
    EXPECT_FALSE(Component<Game::CatacombsBellow>(bellows).IsAnimating());
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    EXPECT_FALSE(Reached("CASK_FELL"));

    const std::string tap = "Cask/CaskStanding/CaskTap/CaskTapFitted/CaskTap";
    Tap(tap);
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    ASSERT_TRUE(StepUntil([] { return Reached("WINE_FLOWED"); }));
    world.Step(2);
    EXPECT_FALSE(Controller().IsAnimationPlaying());

    Tap(bellows);
    EXPECT_TRUE(Triggered(bellows, "Fall"));
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    ASSERT_TRUE(StepUntil([] { return Reached("CASK_FELL"); }));
    world.Step(3);
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    EXPECT_NE(Find("Cask/CaskFallen/Cask"), nullptr);
    EXPECT_NE(Find("ArmourHeadSpot/PickupArmourHead/ArmourHead"), nullptr);

    const std::string resting = "Bellows/BellowsResting/Bellows";
    pointer.PressAtWorld(CentreOf(resting));
    world.Step();
    EXPECT_TRUE(Triggered(resting, "Swing"));
    pointer.ReleaseAtWorld(CentreOf(resting));
    world.StepSeconds(0.7);
    EXPECT_FALSE(Component<Game::CatacombsBellowSolved>(resting).IsAnimating());
    ExpectNoWarnings();
}

// The unlocked ladder is let down at a press and leads to the Depths; it holds no transaction.
TEST_F(StatePropsTest, TheLadderLetDownLeadsToTheDepths) {
    Enter("WineCellar", {{"UNLOCKED_LADDER"}});
    const std::string ladder = "Ladder/LadderUnlocked/LadderDrop/LadderFolded/Ladder";
    pointer.PressAtWorld(CentreOf(ladder));
    world.Step();
    EXPECT_TRUE(Triggered(ladder, "Open"));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    pointer.ReleaseAtWorld(CentreOf(ladder));
    ASSERT_TRUE(StepUntil([] { return Reached("LOWERED_LADDER"); }));
    world.Step(2);
    Tap("LadderHole");
    ASSERT_TRUE(StepUntil([] { return Controller().CurrentScene() && Controller().CurrentScene()->SceneName() == "CatacombsDepths"; }));
}

// The cabinet opens once, under a transaction, when the bricks are answered while the vault is
// shown; the next time the vault is shown it is already open.
TEST_F(StatePropsTest, TheCabinetOpensOnceWhenItsCheckpointIsReached) {
    Enter("Vault", {{"PICKED_LOCK"}});
    auto& cabinet = Component<Game::CabinetBehaviour>("CabinetDoor");
    EXPECT_FALSE(cabinet.AnimationPlayed());
    // The brick questions are answered elsewhere in the vault.
    ReachWithRequired("ANSWERED_BRICKS");
    EXPECT_TRUE(Triggered("CabinetDoor", "OpenNow"));
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    world.StepSeconds(0.2);
    EXPECT_TRUE(Object("CabinetDoor/CabinetOpenSound").GetComponent<Engine::AudioSource>()->IsPlaying());
    ASSERT_TRUE(StepUntil([] { return !Controller().IsAnimationPlaying(); }));

    Reload("Vault");
    auto* animator = Object("CabinetDoor").GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator->GetBool("AlreadyOpen"));
    EXPECT_FALSE(Triggered("CabinetDoor", "OpenNow"));
    world.Step(5);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    EXPECT_FALSE(Controller().IsAnimationPlaying());
}

// Looking at the lock door puts the lock-pick in the lock, once per story save: when the pick was
// not held the marker is stored all the same, and a pick held later stays.
TEST_F(StatePropsTest, TheLockPickIsTakenOnceWhenTheLockDoorIsFirstShown) {
    ASSERT_NO_FATAL_FAILURE(EnterRoom(Story, "LockDoor", RoomProgress().Reached({"PICKED_UP_LOCKPICK"}).Holding({"LockPick"})));
    EXPECT_FALSE(HasItem("LockPick"));
    EXPECT_EQ(Stored("Remove Pick Item"), "DONE");

    Storage().Reset();
    Enter("Entrance");
    Controller().InventoryService()->RemoveItem(Controller().ItemDefinitionService()->Find("LockPick"));
    Enter("LockDoor");
    EXPECT_EQ(Stored("Remove Pick Item"), "DONE");
    Enter("LockDoor", {{}, {}, {"LockPick"}});
    EXPECT_TRUE(HasItem("LockPick"));
}

// The dripping tap plays its drop in a frame in which a drop has ended, and not while they grow.
TEST_F(StatePropsTest, TheDrippingTapPlaysADropWhenOneEnds) {
    Enter("WineCellar", {{"PLACED_TAP"}});
    auto* drip = Object("Cask/CaskStanding/CaskTap/CaskTapFitted/CaskTap/Drip").GetComponent<Engine::ParticleSystem>();
    auto* sound = Object("Cask/CaskStanding/CaskTap/CaskTapFitted/CaskTap/DripSound").GetComponent<Engine::AudioSource>();
    ASSERT_NE(drip, nullptr);
    drip->Stop(true);
    world.StepSeconds(0.3);
    drip->Emit(5);
    world.Step();
    EXPECT_FALSE(sound->IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return drip->ParticleCount() < 5; }));
    world.Step();  // the tap counts in its update, after the particles of the last frame moved
    EXPECT_TRUE(sound->IsPlaying());
}

}  // namespace
