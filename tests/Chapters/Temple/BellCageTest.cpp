#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/ItemUses/TempleItemUse.h"
#include "Engine/Core/World.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"

namespace {

using Game::TempleBellCage;

constexpr const char* ClosedCage = "BellCage/CageClosed/Cage";

class BellCageTest : public TempleRoomTest {
protected:
    static Seed WithHammer(std::vector<std::string> items = {"BellHammer"}) {
        return {{"OPENED_LEAVES", "PICKED_UP_HAMMER", "SOLVED_PATH_BOARD"}, {}, std::move(items)};
    }
    TempleBellCage& Cage() { return Get<TempleBellCage>(ClosedCage); }
};

// Before the hammer is found the locked cage says why the bells stay silent.
TEST_F(BellCageTest, TheLockedCageSaysTheBellsAreSilent) {
    Enter("BellTower", {{"SOLVED_PATH_BOARD"}, {}, {}});
    Tap("BellCage/CageLocked/Cage");
    Step(2);
    auto& text = Get<Game::StaticStoryText>("BellCage/CageLocked/Cage");
    EXPECT_TRUE(text.IsDisplaying());
    EXPECT_EQ(ShippedRoomTest::Find("BellPuzzle/Bells"), nullptr);
    EXPECT_FALSE(HasReached("OPENED_BELL_CAGE"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Without an item or with another one the cage stays shut; the hammer opens it, and the hammer
// leaves the inventory and the checkpoint is reached only at the end of "Open".
TEST_F(BellCageTest, OnlyTheHammerOpensTheCageAtTheEndOfItsAnimation) {
    Enter("BellTower", WithHammer({"BellHammer", "Dagger"}));
    Tap(ClosedCage);
    SelectItem("Dagger");
    Tap(ClosedCage);
    Step(2);
    EXPECT_FALSE(Cage().IsAnimating());
    EXPECT_FALSE(Controller().IsAnimationPlaying());

    SelectItem("BellHammer");
    Tap(ClosedCage);
    EXPECT_TRUE(Cage().HoldsTransaction());
    StepSeconds(0.5);
    EXPECT_TRUE(Owns("BellHammer"));
    EXPECT_FALSE(HasReached("OPENED_BELL_CAGE"));
    // The cage opening takes no second tap.
    Tap(ClosedCage);
    ASSERT_TRUE(StepUntil([&] { return HasReached("OPENED_BELL_CAGE"); }));
    Step();
    EXPECT_FALSE(Owns("BellHammer"));
    EXPECT_TRUE(Owns("Dagger"));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    EXPECT_NE(ShippedRoomTest::Find("BellCage/CageOpened/Cage"), nullptr);
    EXPECT_NE(ShippedRoomTest::Find("BellPuzzle/Bells/Bell1"), nullptr);
    EXPECT_EQ(WarningsAndErrors(), 0u);

    // The bells behind the open cage take taps.
    Tap("BellPuzzle/Bells/Bell1");
    ASSERT_TRUE(StepUntil([&] { return !Controller().IsAnimationPlaying(); }));
    Tap("BellPuzzle/Bells/Bell2");
    ASSERT_TRUE(StepUntil([&] { return HasReached("RANG_SMALL_BELLS"); }));
}

}  // namespace
