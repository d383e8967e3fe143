#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"

namespace {

constexpr const char* RopeKey = "Temple Rope Fall Down With Dagger";
constexpr const char* Rope = "DaggerPickup/DaggerPickup/Rope";

class GateTest : public TempleRoomTest {
protected:
    Engine::Animator& Bat(int n) { return Get<Engine::Animator>("Bat" + std::to_string(n)); }
    std::string Flights() {
        std::string flown;
        for (int n = 1; n <= 3; ++n) flown += Bat(n).WasTriggerSet("Fly") ? 'F' : (Bat(n).WasTriggerSet("Idle") ? '-' : '?');
        return flown;
    }
    bool Animating() { return Controller().IsAnimationPlaying(); }
};

struct BatRow {
    std::map<std::string, std::string> stored;
    std::string flights;  // per bat: F flies, - rests
};

class GateBatRowTest : public GateTest, public ::testing::WithParamInterface<BatRow> {};

// Each bat flies once, when it is the first of the row or the one before has flown: on the first
// visit the whole row flies off one bat after the other (each finds the flag of the one before it
// stored that frame); stored flags keep the flown bats at rest.
TEST_P(GateBatRowTest, EachBatFliesOnceAlongTheChainOfFlags) {
    auto stored = GetParam().stored;
    stored[RopeKey] = "DONE";
    Enter("Gate", {{}, stored, {}});
    EXPECT_EQ(Flights(), GetParam().flights);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Stored("TempleBat" + std::to_string(n)), "DONE") << n;
    // The flights end, closing their transactions, within the entry fade.
    EXPECT_FALSE(Animating());
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Bat(n).IsInState("Gone")) << n;
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Flags, GateBatRowTest,
                         ::testing::Values(BatRow{{}, "FFF"}, BatRow{{{"TempleBat1", "DONE"}}, "-FF"},
                                           BatRow{{{"TempleBat1", "DONE"}, {"TempleBat2", "DONE"}}, "--F"},
                                           BatRow{{{"TempleBat2", "DONE"}}, "F-F"},
                                           BatRow{{{"TempleBat1", "DONE"}, {"TempleBat2", "DONE"}, {"TempleBat3", "DONE"}}, "---"}));

// A later visit finds every flag stored: no bat flies again, and the branch in the jungle can read
// the last bat's flag.
TEST_F(GateTest, AfterTheFirstVisitTheBatsStayAway) {
    Enter("Gate");
    EXPECT_EQ(Stored("TempleBat3"), "DONE");
    Enter("Gate");
    EXPECT_EQ(Flights(), "---");
    EXPECT_FALSE(Animating());
}

// The rope falls once, within the entry fade, bringing the dagger down to where it is picked up;
// the picked-up view keeps the rope on the ground.
TEST_F(GateTest, TheRopeFallsOnceAndTheDaggerIsPickedUp) {
    Enter("Gate");
    auto& rope = Get<Engine::Animator>(Rope);
    EXPECT_TRUE(rope.WasTriggerSet("FallDown"));
    EXPECT_EQ(Stored(RopeKey), "DONE");
    EXPECT_FALSE(Animating());
    EXPECT_TRUE(rope.IsInState("Down"));
    EXPECT_NEAR(PositionOf(std::string(Rope) + "/Dagger").y, -2.0f, 0.01f);

    Tap(std::string(Rope) + "/Dagger");
    ASSERT_TRUE(StepUntil([] { return HasReached("PICKED_UP_DAGGER"); }));
    EXPECT_TRUE(Owns("Dagger"));
    Step(2);
    EXPECT_NE(ShippedRoomTest::Find("DaggerPickup/RopeFallen/Strand"), nullptr);
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Left before the dagger is taken, the rope lies on the ground at once on the next visit, and the
// dagger can be taken straight away.
TEST_F(GateTest, TheFallenRopeRestsOnALaterVisit) {
    Enter("Gate", {{}, {{RopeKey, "DONE"}, {"TempleBat1", "DONE"}, {"TempleBat2", "DONE"}, {"TempleBat3", "DONE"}}, {}});
    auto& rope = Get<Engine::Animator>(Rope);
    EXPECT_FALSE(rope.WasTriggerSet("FallDown"));
    EXPECT_TRUE(rope.IsInState("Down"));
    EXPECT_FALSE(Animating());
    Tap(std::string(Rope) + "/Dagger");
    ASSERT_TRUE(StepUntil([] { return HasReached("PICKED_UP_DAGGER"); }));
}

}  // namespace
