#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/ItemUses/TempleItemUse.h"
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/DuckSolvableBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/TempleBatBranch.h"
#include "Engine/Core/World.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Hud/StoryTexts/StoryPanel.h"

namespace {

using Game::TempleBatBranch;
using Game::TempleCutTree;

constexpr const char* StandingTree = "Tree/TreeStanding/Tree";
constexpr const char* WaitingSawmill = "Sawmill/SawmillWaiting/Sawmill";

class JungleTest : public TempleRoomTest {
protected:
    bool Shown(const std::string& path) { return ShippedRoomTest::Find(path) != nullptr; }
    bool Idle() { return !Controller().IsAnimationPlaying(); }
    int Particles(const std::string& path) { return Get<Engine::ParticleSystem>(path).ParticleCount(); }
    TempleBatBranch& Branch() { return Get<TempleBatBranch>("BatBranch"); }
    bool BatShown() { return Get<Engine::SpriteRenderer>("BatBranch/Bat").Enabled(); }
};

// Any tap but one with the axe is answered by the tree's text; the axe chops twice, fells the
// tree with a burst of ten chips and ten leaves, and the felled tree brings the monkey onto the
// trunk and the log to pick up.
TEST_F(JungleTest, TheAxeFellsTheTreeAndAnyOtherTapIsAnswered) {
    EnterBefore("Jungle", "CUT_TREE", {{}, {}, {"Axe", "Dagger"}});
    auto& text = Get<Game::StaticStoryText>(StandingTree);
    EXPECT_EQ(text.key, "TEMPLE_TREE_TOO_HARD");
    Tap(StandingTree);
    EXPECT_TRUE(text.IsDisplaying());
    ASSERT_TRUE(StepUntil([&] { return !text.IsDisplaying(); }));
    SelectItem("Dagger");
    Tap(StandingTree);
    EXPECT_TRUE(text.IsDisplaying());
    EXPECT_FALSE(Get<TempleCutTree>(StandingTree).IsAnimating());
    ASSERT_TRUE(StepUntil([&] { return !text.IsDisplaying(); }));

    SelectItem("Axe");
    Tap(StandingTree);
    EXPECT_FALSE(text.IsDisplaying());
    EXPECT_TRUE(Get<TempleCutTree>(StandingTree).HoldsTransaction());
    ASSERT_TRUE(StepUntil([&] { return Particles("Tree/TreeStanding/Tree/Chips") > 0; }));
    EXPECT_EQ(Particles("Tree/TreeStanding/Tree/Chips"), TempleCutTree::particlesToEmit);
    ASSERT_TRUE(StepUntil([&] { return Particles("Tree/TreeStanding/Tree/FallenLeaves") > 0; }));
    EXPECT_EQ(Particles("Tree/TreeStanding/Tree/FallenLeaves"), TempleCutTree::particlesToEmit);
    EXPECT_TRUE(Owns("Axe"));
    ASSERT_TRUE(StepUntil([&] { return HasReached("CUT_TREE"); }));
    Step(2);
    EXPECT_FALSE(Owns("Axe"));
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(Shown("Tree/TreeFelled/Monkey"));
    EXPECT_EQ(Stored("_CHARACTER_STAGE_REACHED_MONKEY_ON_TRUNK"), "REACHED");

    // The felled tree says nothing more.
    SelectItem("Dagger");
    TapAtWorld(PositionOf("Tree/TreeFelled/Stump"));
    Step(2);
    EXPECT_FALSE(Shown("Tree/TreeStanding/Tree"));
    EXPECT_FALSE(Game::StoryPanel::Find().IsShown());

    Tap("LogPickup/LogPickup/Log");
    ASSERT_TRUE(StepUntil([&] { return Owns("Log"); }));
    EXPECT_TRUE(HasReached("PICKED_UP_LOG"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// The sawmill takes only the log; the sawn log lays planks over the ravine, which then leads on.
TEST_F(JungleTest, TheSawnLogBridgesTheRavine) {
    EnterBefore("Jungle", "SAWED_LOG", {{}, {}, {"Log", "Dagger"}});
    EXPECT_FALSE(Shown("Ravine/Planks"));
    Tap("Ravine");
    Step(30);
    EXPECT_EQ(CurrentRoomScene(), "Jungle");

    Tap(WaitingSawmill);
    SelectItem("Dagger");
    Tap(WaitingSawmill);
    Step(2);
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(Owns("Log"));

    SelectItem("Log");
    Tap(WaitingSawmill);
    EXPECT_FALSE(Idle());
    ASSERT_TRUE(StepUntil([&] { return HasReached("SAWED_LOG"); }));
    Step(2);
    EXPECT_FALSE(Owns("Log"));
    EXPECT_TRUE(Owns("Dagger"));
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(Shown("Sawmill/SawmillDone/Sawmill"));
    EXPECT_TRUE(Shown("Ravine/Planks"));
    EXPECT_EQ(WarningsAndErrors(), 0u);

    Tap("Ravine");
    ASSERT_TRUE(StepUntil([&] { return CurrentRoomScene() == "CabinFront"; }));
}

// Until the last bat of the gate has flown the branch shows no bat and ignores taps.
TEST_F(JungleTest, ABranchWithoutItsBatIgnoresTaps) {
    Enter("Jungle", {{"SOLVED_PATH_BOARD"}, {{"TempleBat2", "DONE"}}, {}});
    EXPECT_FALSE(BatShown());
    EXPECT_FALSE(Branch().IsAlive());
    Tap("BatBranch");
    Step(60);
    EXPECT_FALSE(Branch().IsAnimating());
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Stored("TempleBatBranch"), "<none>");
    EXPECT_FALSE(Shown("ShellPickup"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Shaken once, the branch drops the shell at the end of its shake; on a later visit the shell
// lies there at once and the branch stays still.
TEST_F(JungleTest, TheShakenBranchDropsTheShellForGood) {
    Enter("Jungle", {{"SOLVED_PATH_BOARD"}, {{"TempleBat3", "DONE"}}, {}});
    EXPECT_TRUE(BatShown());
    EXPECT_TRUE(Branch().IsAlive());
    EXPECT_FALSE(Shown("ShellPickup"));

    Tap("BatBranch");
    EXPECT_TRUE(Branch().IsAnimating());
    EXPECT_EQ(Stored("TempleBatBranch"), "DONE");
    EXPECT_FALSE(Shown("ShellPickup"));
    EXPECT_FALSE(Idle());
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
    EXPECT_GT(Particles("BatBranch/Leaves"), 0);
    ASSERT_TRUE(StepUntil([&] { return Shown("ShellPickup/ShellPickup/Shell"); }));

    Enter("Jungle");
    EXPECT_TRUE(BatShown());
    EXPECT_FALSE(Branch().IsAlive());
    EXPECT_TRUE(Shown("ShellPickup/ShellPickup/Shell"));
    Tap("BatBranch");
    Step(2);
    EXPECT_FALSE(Branch().IsAnimating());
    EXPECT_TRUE(Idle());

    Tap("ShellPickup/ShellPickup/Shell");
    ASSERT_TRUE(StepUntil([&] { return Owns("Shell"); }));
    EXPECT_TRUE(HasReached("PICKED_UP_SHELL"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// The branch's flag is stored as the shake starts: leaving mid-shake still finds the shell there.
TEST_F(JungleTest, LeavingDuringTheShakeKeepsTheShellDropped) {
    Enter("Jungle", {{"SOLVED_PATH_BOARD"}, {{"TempleBat3", "DONE"}}, {}});
    Tap("BatBranch");
    Step(3);
    EXPECT_TRUE(Branch().IsAnimating());
    Enter("Jungle");
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(Shown("ShellPickup/ShellPickup/Shell"));
    EXPECT_FALSE(Branch().IsAlive());
}

// The duck is snared until the trap is sprung; then two quick taps start its one animation, whose
// end drops the emerald half to pick up.
TEST_F(JungleTest, TheFreedDuckDropsTheEmeraldHalfOnce) {
    EnterBefore("Jungle", "SPRUNG_TRAP");
    EXPECT_TRUE(Shown("Duck/DuckSnared/Duck"));
    EXPECT_FALSE(Shown("Duck/DuckFree/Duck"));

    EnterBefore("Jungle", "DUCK_DROPPED_HALF");
    auto& duck = Get<Game::DuckSolvableBehaviour>("Duck/DuckFree/Duck");
    Tap("Duck/DuckFree/Duck");
    EXPECT_TRUE(duck.IsAnimating());
    Tap("Duck/DuckFree/Duck");
    EXPECT_TRUE(duck.IsAnimating());
    ASSERT_TRUE(StepUntil([&] { return HasReached("DUCK_DROPPED_HALF"); }));
    Step(2);
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(Shown("Duck/DuckCalm/Duck"));

    Tap("EmeraldHalfBPickup/EmeraldHalfBPickup/EmeraldHalfB");
    ASSERT_TRUE(StepUntil([&] { return Owns("EmeraldHalfB"); }));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Each nest shot down in the scope drops its figurine in the jungle.
TEST_F(JungleTest, EachShotNestDropsItsFigurine) {
    for (int n = 1; n <= 3; ++n) {
        const std::string figurine = "Figurine" + std::to_string(n);
        EnterBefore("Jungle", "PICKED_UP_FIGURINE_" + std::to_string(n));
        Tap(figurine + "Pickup/" + figurine + "Pickup/" + figurine);
        ASSERT_TRUE(StepUntil([&] { return Owns(figurine); })) << figurine;
        EXPECT_EQ(WarningsAndErrors(), 0u) << figurine;
    }
}

}  // namespace
