/*
 * Checks two one-time animations, the living room's flying sheet and the garden's X mark, and the
 * dig that follows the mark. Each flight stores "DONE" under its own environment key, and a later
 * visit reads it and shows the object at rest. With both grids put down the X appears, the
 * selected shovel digs there, and the hole and the wire follow once the dig is finished.
 */
#include "Engine/Animation/Animator.h"
#include "HomeRoomTestSupport.h"

namespace {

// The living room's flying sheet and the garden's X mark and dig, as shipped.
class GardenDigTest : public HomeRoomTest {
protected:
    static bool Playing() { return Game::GameController::Instance().IsAnimationPlaying(); }
    // Reaches the checkpoints up to the shovel's pick-up, with both grids put down, which is what
    // brings in the X mark. The digging test adds the shovel itself with Give.
    void SeedBothGridsAndTheShovel() {
        Seed({"NewspaperRevealed", "ClosetOpened", "MarkerEraserPickedUp", "ClosetGlassDrawn", "ClosetGridPickedUp",
              "ClosetGridPutDown", "FrogTourDone", "FrogPickedUp", "FrogBrought", "MosquitoesEaten", "MatchesPickedUp",
              "BurnerLit", "FishCaught", "TransparentGridFound", "TransparentGridPutDown", "GearsSolved", "ShovelPickedUp"});
    }
};

TEST_F(GardenDigTest, TheSheetFliesOffTheTableOnlyTheFirstTime) {
    Enter("HomeLivingRoom");
    EXPECT_EQ(Environment().Get("Living Flying Sheet", ""), "DONE");
    EXPECT_TRUE(Component<Engine::Animator>("FlyingSheet").WasTriggerSet("Fly"));
    EXPECT_FALSE(Playing()) << "the flight ends within the entry fade";
    EXPECT_EQ(Component<Engine::Animator>("FlyingSheet").CurrentStateName(), "OnFloor");
    MoveTo("Kitchen");
    MoveTo("LivingRoom");
    // The animator belongs to the newly entered room, so a Fly trigger here could only come from
    // this second visit.
    EXPECT_FALSE(Component<Engine::Animator>("FlyingSheet").WasTriggerSet("Fly"));
    EXPECT_EQ(Component<Engine::Animator>("FlyingSheet").CurrentStateName(), "OnFloor");
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(GardenDigTest, AfterBothGridsTheXFliesInAndTheShovelDigsUpTheWire) {
    SeedBothGridsAndTheShovel();
    Give("Shovel");
    Give("Matches");
    Enter("HomeGarden");
    // The key is stored when the flight starts, not when it ends: it already reads "DONE" while
    // the X is still moving.
    EXPECT_EQ(Environment().Get("Garden Flying X Mark", ""), "DONE");
    EXPECT_TRUE(Playing()) << "the X flies in";
    world.StepSeconds(1.3);
    EXPECT_FALSE(Playing());

    Select("Matches");
    TapPath("DigSpot/XMarkSpot/XMark");
    world.StepSeconds(1);
    EXPECT_FALSE(Reached("GardenDug")) << "only the shovel digs";

    Select("Shovel");
    TapPath("DigSpot/XMarkSpot/XMark");
    EXPECT_TRUE(Playing());
    // The tap starts the dig, but the checkpoint comes later. By then the shovel is used up and
    // play is free again.
    EXPECT_FALSE(Reached("GardenDug"));
    ASSERT_TRUE(StepUntil([] { return Reached("GardenDug"); }));
    EXPECT_FALSE(Inventory().HasItem("Shovel"));
    EXPECT_FALSE(Playing());
    world.Step(2);
    EXPECT_NE(Find("DigSpot/HoleSpot/Hole"), nullptr);
    TapPath("WireSpot/GardenWire/ElectricityWire");
    ASSERT_TRUE(StepUntil([] { return Reached("ElectricityWireFound"); }));
    EXPECT_TRUE(Inventory().HasItem("ElectricityWire"));
    EXPECT_TRUE(LoggedNothingBad());
}

// The first visit has no grids down and shows plain soil. The mark is then stored by hand before
// the garden is entered again, so the X appears in its Marked state without a flight.
TEST_F(GardenDigTest, WithoutTheGridsTheSoilIsPlainAndAStoredMarkRestsAtOnce) {
    Enter("HomeGarden");
    EXPECT_EQ(Find("DigSpot/XMarkSpot/XMark"), nullptr);
    EXPECT_NE(Find("DigSpot/SoilSpot/Soil"), nullptr);

    SeedBothGridsAndTheShovel();
    Environment().Set("Garden Flying X Mark", "DONE");
    MoveTo("Kitchen");
    MoveTo("Garden");
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Component<Engine::Animator>("DigSpot/XMarkSpot/XMark").CurrentStateName(), "Marked");
    EXPECT_TRUE(LoggedNothingBad());
}

}  // namespace
