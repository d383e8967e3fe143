/*
 * Plays the desert rooms' item puzzles through taps and inventory selection, then checks what they
 * leave behind: checkpoints reached, environment strings stored, items kept or taken. A test seeds
 * a room through Enter with three lists, in the order checkpoints, environment values, owned
 * items; it then selects an item, taps a target and steps the world until the animation is over.
 * The order matters, because a puzzle judges the item that is selected at the moment of the tap.
 */
#include "Chapters/Chapter9/Stories/DesertStory/ItemUses/DesertHelicopterProps.h"
#include "Chapters/Chapter9/Stories/DesertStory/ItemUses/DesertPyramidProps.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/AssetCache.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

namespace {

class ItemUseTest : public DesertRoomTest {
protected:
    // Reads the stage from the renderers and not from storage, so a picture that disagrees with
    // the stored value shows up. Returns -1 when no stage is drawn; were two drawn at once, the
    // higher would be reported, since the loop keeps the last match.
    int ShownWindowStage() {
        int shown = -1;
        for (int stage = 0; stage < 3; ++stage) {
            if (Object("HelicopterWindow/Stage" + std::to_string(stage)).GetComponent<Engine::SpriteRenderer>()->Enabled())
                shown = stage;
        }
        return shown;
    }
};

class SafeDoorTest : public ItemUseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SafeDoorTest, OpensWithItsKeyTakingItAndWithoutIt) {
    const bool withKey = GetParam();
    Enter("Cockpit", {{"PICKED_UP_SAFE_KEY"}, {}, withKey ? std::vector<std::string>{"SafeKey"} : std::vector<std::string>{}});
    // No SelectItem comes first: the door opens on a bare tap, and owning the key merely decides
    // whether there is one to take away.
    Tap("CockpitSafe/SafeDoor/SafeDoor");
    EXPECT_TRUE(Reached("OPENED_HELICOPTER_SAFE"));
    EXPECT_FALSE(Owns("SafeKey"));
    world.Step();
    EXPECT_NE(world.FindAny("CockpitSafe/SafeOpen"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Desert, SafeDoorTest, ::testing::Bool());

TEST_F(ItemUseTest, TheWindowBreaksInStagesWithTheStoneAndKeepsIt) {
    Enter("Helicopter", {{"PICKED_UP_STONE", "PICKED_UP_DATES"}, {}, {"Stone", "Dates"}});
    EXPECT_EQ(ShownWindowStage(), 0);
    Tap("HelicopterWindow");  // nothing selected
    SelectItem("Dates");
    Tap("HelicopterWindow");  // a wrong item
    EXPECT_EQ(ShownWindowStage(), 0);
    EXPECT_FALSE(Stored("helicopter window stage"));

    // Three hits: stage 0 to 1, 1 to 2, then the third reaches the checkpoint and leaves the
    // stored value at 2, the last stage that has a picture.
    SelectItem("Stone");
    Tap("HelicopterWindow");
    EXPECT_EQ(ShownWindowStage(), 1);
    EXPECT_EQ(Stored("helicopter window stage"), "1");
    Tap("HelicopterWindow");
    EXPECT_EQ(Stored("helicopter window stage"), "2");
    EXPECT_FALSE(Reached("SMASHED_WINDOW"));
    Tap("HelicopterWindow");
    EXPECT_TRUE(Reached("SMASHED_WINDOW"));
    EXPECT_EQ(Stored("helicopter window stage"), "2");
    EXPECT_TRUE(Owns("Stone"));
    EXPECT_TRUE(Object("ToCockpit").ActiveInHierarchy());
}

struct StoredStage {
    const char* stored;
    int shown;
};

class StoredWindowStageTest : public ItemUseTest, public ::testing::WithParamInterface<StoredStage> {};

// A stored 7 is brought down to 2, the highest stage, and -1 up to 0; text that is no number falls
// back to 0. The valid 1 is the control case and must pass in silence, so the expected number of
// messages is 0 there and 1 for the others.
TEST_P(StoredWindowStageTest, OutOfRangeOrUnreadableIsMendedWithAWarning) {
    const std::string stored = GetParam().stored;
    Enter("Helicopter", {{}, {{"helicopter window stage", stored}}, {}});
    EXPECT_EQ(ShownWindowStage(), GetParam().shown);
    EXPECT_EQ(WarningsAndErrors().size(), stored == "1" ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Desert, StoredWindowStageTest,
                         ::testing::Values(StoredStage{"7", 2}, StoredStage{"-1", 0}, StoredStage{"two", 0},
                                           StoredStage{"1", 1}));

TEST_F(ItemUseTest, TwoNutsShareOneCounterAndTheToolGoesAfterTheSecond) {
    Enter("Cockpit", {{"PICKED_UP_SAFE_KEY", "OPENED_HELICOPTER_SAFE", "PICKED_UP_SCREWDRIVER", "PICKED_UP_DATES"}, {},
                      {"Screwdriver", "Dates"}});
    // Dates are owned and selected, so this shows that the nut checks which item is held and not
    // merely that one is.
    SelectItem("Dates");
    Tap("LeftNutSpot/LeftNutLoose/LeftNut");
    EXPECT_FALSE(Animating());

    SelectItem("Screwdriver");
    Tap("LeftNutSpot/LeftNutLoose/LeftNut");
    EXPECT_TRUE(Animating());
    world.StepSeconds(0.6);
    EXPECT_FALSE(Animating());
    EXPECT_TRUE(Reached("UNSCREWED_LEFT_NUT"));
    // Both nuts write the same key: 1 after the first, 2 after the second. The tool stays at 1
    // because the other nut still needs it.
    EXPECT_EQ(Stored(Game::DesertNutUnscrew::ENV_KEY), "1");
    EXPECT_TRUE(Owns("Screwdriver"));

    SelectItem("Screwdriver");
    Tap("RightNutSpot/RightNutLoose/RightNut");
    world.StepSeconds(0.6);
    EXPECT_TRUE(Reached("UNSCREWED_RIGHT_NUT"));
    EXPECT_EQ(Stored(Game::DesertNutUnscrew::ENV_KEY), "2");
    EXPECT_FALSE(Owns("Screwdriver"));
}

TEST_F(ItemUseTest, ANutWhoseCheckpointIsReachedIgnoresTheTool) {
    Enter("Cockpit", {{"PICKED_UP_SCREWDRIVER", "UNSCREWED_LEFT_NUT"}, {{Game::DesertNutUnscrew::ENV_KEY, "1"}},
                      {"Screwdriver"}});
    // A second nut on the left checkpoint, as a scene might hold by mistake.
    auto& nut = world.CreateObject("StrayNut");
    nut.GetTransform().SetPosition({0, -3, -1});
    nut.AddComponent<Engine::BoxCollider2D>().SetSize({0.6f, 0.6f});
    nut.AddComponent<Engine::Animator>().SetController(
        Engine::AssetCache::Instance().Load<Engine::AnimatorController>("Scenes/Desert/Nut.controller"));
    auto& unscrew = nut.AddComponent<Game::DesertNutUnscrew>();
    unscrew.checkpointName = "UNSCREWED_LEFT_NUT";
    unscrew.itemName = "Screwdriver";
    world.Step();

    SelectItem("Screwdriver");
    // The left nut is already counted, so the counter starts at 1. If the stray nut counted again,
    // it would reach 2 and take the screwdriver while the right nut is still in place.
    Tap("StrayNut");
    world.StepSeconds(0.6);
    EXPECT_FALSE(unscrew.IsAnimating());
    EXPECT_EQ(Stored(Game::DesertNutUnscrew::ENV_KEY), "1");
    EXPECT_TRUE(Owns("Screwdriver"));
}

TEST_F(ItemUseTest, TheMummyTrapdoorTakesTheAnkhAtTheEndOfItsOpening) {
    Enter("MummyRoom", {{"SOLVED_VASES", "PICKED_UP_ANKH", "PICKED_UP_DATES"},
                        {{"desert mummy torch fire", "DONE"}},
                        {"Ankh", "Dates"}});
    Tap("TrapdoorSpot/HatchLocked/Hatch");
    SelectItem("Dates");
    Tap("TrapdoorSpot/HatchLocked/Hatch");
    EXPECT_FALSE(Animating());

    SelectItem("Ankh");
    Tap("TrapdoorSpot/HatchLocked/Hatch");
    EXPECT_TRUE(Animating());
    // Taking the item belongs to the end of the animation: the ankh is still owned right after the
    // tap and gone 0.8 s later.
    EXPECT_TRUE(Owns("Ankh"));
    world.StepSeconds(0.8);
    EXPECT_FALSE(Animating());
    EXPECT_FALSE(Owns("Ankh"));
    EXPECT_TRUE(Reached("OPENED_TRAPDOOR"));
    EXPECT_TRUE(Object("ToCrypt").ActiveInHierarchy());
}

TEST_F(ItemUseTest, EachSphinxEyeTakesItsOwnCrystalAndBothWakeTheSphinx) {
    Enter("SphinxLeftEye", {{"PICKED_UP_PURPLE_CRYSTAL", "PICKED_UP_CRYSTAL"}, {}, {"PurpleCrystal", "Crystal"}});
    Tap("EyeSocket");  // nothing selected
    SelectItem("Crystal");
    Tap("EyeSocket");  // the other eye's crystal
    EXPECT_FALSE(Reached("GAVE_CRYSTAL"));
    EXPECT_TRUE(Owns("Crystal"));
    SelectItem("PurpleCrystal");
    Tap("EyeSocket");
    EXPECT_TRUE(Reached("GAVE_PURPLE_CRYSTAL"));
    EXPECT_FALSE(Owns("PurpleCrystal"));
    // One filled eye is not enough: SPHINX_AWAKE comes with the second crystal, further down.
    EXPECT_FALSE(Reached("SPHINX_AWAKE"));

    TapUi("BottomArrow");
    ASSERT_TRUE(Arrives("Sphinx"));
    Tap("ToSphinxRightEye");
    ASSERT_TRUE(Arrives("SphinxRightEye"));
    SelectItem("Crystal");
    Tap("EyeSocket");
    EXPECT_TRUE(Reached("GAVE_CRYSTAL"));
    EXPECT_TRUE(Reached("SPHINX_AWAKE"));
    EXPECT_TRUE(Arrives("Tomb"));
}

TEST_F(ItemUseTest, TheBarrierRisesOnceBothScarabsArePlaced) {
    const Seed seed{{"PICKED_UP_SCARAB", "PICKED_UP_BLUE_SCARAB", "STARTED_HELICOPTER", "PICKED_UP_DATES"},
                    {{"desert blocking stones", "Reached"}, {"desert blocking stones lifted", "Reached"}},
                    {"Scarab", "BlueScarab", "Dates"}};
    Enter("Pyramid", seed);
    EXPECT_FALSE(Object("BarrierSpot/BarrierLive/ToHall").ActiveInHierarchy());
    SelectItem("Dates");
    Tap("ScarabBarrier");
    EXPECT_FALSE(Reached("PLACED_RED_SCARAB"));

    SelectItem("Scarab");
    Tap("ScarabBarrier");
    EXPECT_TRUE(Reached("PLACED_RED_SCARAB"));
    EXPECT_FALSE(Owns("Scarab"));
    // The key stays unset after one scarab and becomes DONE with the second, while the barrier is
    // still rising. A stored DONE therefore means that both are placed, not that the movement has
    // ended.
    EXPECT_FALSE(Stored(Game::DesertScarabsPlaceDown::ENV_KEY));

    SelectItem("BlueScarab");
    Tap("ScarabBarrier");
    EXPECT_TRUE(Reached("PLACED_BLUE_SCARAB"));
    EXPECT_EQ(Stored(Game::DesertScarabsPlaceDown::ENV_KEY), "DONE");
    EXPECT_TRUE(Animating());
    world.StepSeconds(1);
    EXPECT_FALSE(Animating());
    EXPECT_TRUE(Object("BarrierSpot/BarrierLive/ToHall").ActiveInHierarchy());
    // With the collider off, the barrier can no longer catch taps meant for the ToHall hotspot.
    EXPECT_FALSE(Object("ScarabBarrier").GetComponent<Engine::BoxCollider2D>()->Enabled());

    Tap("ToHall");
    EXPECT_TRUE(Arrives("Hall"));
}

TEST_F(ItemUseTest, ARaisedBarrierStartsRaisedWithItsHotspot) {
    Enter("Pyramid", {{"STARTED_HELICOPTER", "PLACED_RED_SCARAB", "PLACED_BLUE_SCARAB"},
                      {{"desert blocking stones", "Reached"},
                       {"desert blocking stones lifted", "Reached"},
                       {Game::DesertScarabsPlaceDown::ENV_KEY, "DONE"}},
                      {}});
    auto& barrier = Object("ScarabBarrier");
    // With DONE stored, the animator gets AlreadyRaised on entry in place of the rise: nothing
    // animates and the hotspot is there at once.
    EXPECT_TRUE(barrier.GetComponent<Engine::Animator>()->WasTriggerSet("AlreadyRaised"));
    EXPECT_FALSE(barrier.GetComponent<Game::DesertScarabsPlaceDown>()->CanPress());
    EXPECT_TRUE(Object("BarrierSpot/BarrierLive/ToHall").ActiveInHierarchy());
    EXPECT_FALSE(Animating());
}

// A counter at the limit of int, where one more would overflow, stays at the two nuts.
TEST_F(ItemUseTest, ANutCounterAtTheLimitStopsAtTheNuts) {
    Enter("Cockpit", {{"PICKED_UP_SAFE_KEY", "OPENED_HELICOPTER_SAFE", "PICKED_UP_SCREWDRIVER", "PICKED_UP_DATES"},
                      {{Game::DesertNutUnscrew::ENV_KEY, "2147483647"}},
                      {"Screwdriver"}});
    SelectItem("Screwdriver");
    Tap("LeftNutSpot/LeftNutLoose/LeftNut");
    world.StepSeconds(0.6);
    EXPECT_TRUE(Reached("UNSCREWED_LEFT_NUT"));
    // The stored 2147483647 becomes 2 and not a wrapped negative number. As the tool goes when the
    // count stands at two, the screwdriver is taken here after a single nut, with the right one
    // untouched.
    EXPECT_EQ(Stored(Game::DesertNutUnscrew::ENV_KEY), "2");
    EXPECT_FALSE(Owns("Screwdriver"));
}

}  // namespace
