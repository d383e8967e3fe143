#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Cabin/TempleCabinDrawer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/World.h"
#include "Framework/Hud/StoryTexts/StoryTextBehaviour.h"

namespace {

using Game::TempleCabinDrawer;
using Game::TempleDrawerState;

constexpr const char* Top = "Drawers/TopDrawer";
constexpr const char* TopKey = "drawer state TopDrawer";

class CabinPropsTest : public TempleRoomTest {
protected:
    bool Shows(const std::string& drawer, const std::string& look) {
        auto* object = world.FindAny(drawer + "/" + look);
        return object && object->ActiveInHierarchy();
    }
    bool Open(const std::string& drawer) { return Shows(drawer, "Opened") && !Shows(drawer, "Closed"); }
    bool Closed(const std::string& drawer) { return Shows(drawer, "Closed") && !Shows(drawer, "Opened"); }
    // A tap on the pulled-out drawer beside the note.
    void TapOpenedDrawerFront(const std::string& drawer) {
        auto at = PositionOf(drawer + "/Opened");
        at.x += 0.7f;
        at.y -= 0.25f;
        TapAtWorld(at);
        Step();
    }
};

struct StoredDrawer {
    std::optional<std::string> stored;
    bool open;
};

class CabinDrawerStateTest : public CabinPropsTest, public ::testing::WithParamInterface<StoredDrawer> {};

// Nothing stored or "CLOSED" shows the drawer shut; any other stored text shows it open.
TEST_P(CabinDrawerStateTest, TheStoredValueDecidesTheLook) {
    Seed seed;
    if (GetParam().stored) seed.stored[TopKey] = *GetParam().stored;
    Enter("Cabin", seed);
    EXPECT_EQ(Open(Top), GetParam().open);
    EXPECT_EQ(Closed(Top), !GetParam().open);
    EXPECT_EQ(Get<TempleCabinDrawer>(Top).CurrentState(), GetParam().open ? TempleDrawerState::OPENED : TempleDrawerState::CLOSED);
    EXPECT_TRUE(Closed("Drawers/BottomDrawer"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Values, CabinDrawerStateTest,
                         ::testing::Values(StoredDrawer{std::nullopt, false}, StoredDrawer{"CLOSED", false},
                                           StoredDrawer{"OPENED", true}, StoredDrawer{"open", true}, StoredDrawer{"", true},
                                           StoredDrawer{"closed", true}));

// A tap opens the drawer on the note with the door's order, a tap on the note reads it, a tap on
// the drawer shuts it; the state is kept for the next visit.
TEST_F(CabinPropsTest, TheDrawerOpensOnTheNoteAndKeepsItsState) {
    Enter("Cabin");
    Tap(std::string(Top) + "/Closed");
    EXPECT_TRUE(Open(Top));
    EXPECT_EQ(Stored(TopKey), "OPENED");

    Tap(std::string(Top) + "/Opened/Note");
    EXPECT_TRUE(Get<Game::StoryTextBehaviour>(std::string(Top) + "/Opened/Note").IsDisplaying());
    EXPECT_TRUE(Open(Top));
    StepSeconds(4);

    TapOpenedDrawerFront(Top);
    EXPECT_TRUE(Closed(Top));
    EXPECT_EQ(Stored(TopKey), "CLOSED");
    Tap(std::string(Top) + "/Closed");

    Enter("Cabin");
    EXPECT_TRUE(Open(Top));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// The table knocks once as the cabin is entered and then stands still.
TEST_F(CabinPropsTest, TheTableKnocksOnceOnEntering) {
    Enter("Cabin");
    auto& table = Get<Engine::Animator>("Table");
    ASSERT_TRUE(StepUntil([&] { return table.IsInState("Still"); }, 1));
    StepSeconds(1);
    EXPECT_TRUE(table.IsInState("Still"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// The sack of the sprung trap falls once with its impact, and lies on the ground on later visits.
TEST_F(CabinPropsTest, TheTrapSackFallsOnce) {
    EnterBefore("Scope", "SPRUNG_TRAP");
    Tap("Forest/Trap/SackTrap/Sack");
    ASSERT_TRUE(StepUntil([] { return HasReached("SPRUNG_TRAP"); }, 1));
    ASSERT_TRUE(StepUntil([&] { return world.FindAny("Forest/Trap/SackFallen/Sack") != nullptr; }, 1));
    auto& sack = Get<Engine::Animator>("Forest/Trap/SackFallen/Sack");
    ASSERT_TRUE(StepUntil([&] { return sack.IsInState("Falling"); }, 1));
    ASSERT_TRUE(StepUntil([&] { return sack.IsInState("Fallen"); }, 1));
    EXPECT_TRUE(Get<Engine::AudioSource>("Forest/Trap/SackFallen/Sack/ImpactSound").IsPlaying());

    Enter("Scope");
    EXPECT_FALSE(Get<Engine::Animator>("Forest/Trap/SackFallen/Sack").WasTriggerSet("Fall"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

}  // namespace
