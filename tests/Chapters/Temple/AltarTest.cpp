#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Altar/ItemCombinerBehaviour.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/World.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/UI/RectTransform.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"

namespace {

using Game::ItemCombinerBehaviour;

constexpr const char* Spot = "Bowl/Halves/EmeraldBowl/Spot";
constexpr const char* Socket = "Statue/Socket/StatueSocket/Socket";
constexpr const char* Reward = "Statue/Socket/StatueReward/Reward";
const std::vector<std::string> HalvesFound = {"PICKED_UP_EMERALD_HALF_A", "PICKED_UP_EMERALD_HALF_B"};

class AltarTest : public TempleRoomTest {
protected:
    Engine::Animator& Bowl() { return Get<Engine::Animator>(Spot); }
    bool Shown(const std::string& path) {
        auto* object = world.FindAny(path);
        return object && object->ActiveInHierarchy();
    }
    bool SetDownSoundPlaying() { return Get<Engine::AudioSource>(std::string(Spot) + "/SetDownSound").IsPlaying(); }
    void SetDown(const std::string& item) {
        SelectItem(item);
        Tap(Spot);
    }
};

// The two halves go into the bowl one tap at a time; the second opens a transaction and plays
// "Combine" one frame later, whose end gives the emerald. The emerald goes into the statue and the
// lightning strikes it; the tap after the strike ends the story in the hub.
TEST_F(AltarTest, TheHalvesCombineAndTheEmeraldEndsTheStory) {
    Enter("Altar", {HalvesFound, {}, {"EmeraldHalfA", "EmeraldHalfB"}});
    EXPECT_FALSE(Shown(std::string(Spot) + "/HalfA"));
    SetDown("EmeraldHalfA");
    EXPECT_TRUE(HasReached("ADDED_HALF_A"));
    EXPECT_FALSE(Owns("EmeraldHalfA"));
    EXPECT_TRUE(SetDownSoundPlaying());
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    Step();
    EXPECT_TRUE(Shown(std::string(Spot) + "/HalfA"));
    EXPECT_FALSE(Bowl().WasTriggerSet("Combine"));

    SetDown("EmeraldHalfB");
    EXPECT_TRUE(HasReached("ADDED_HALF_B"));
    EXPECT_FALSE(Owns("EmeraldHalfB"));
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    EXPECT_FALSE(Bowl().WasTriggerSet("Combine"));
    Step();
    EXPECT_TRUE(Bowl().WasTriggerSet("Combine"));
    EXPECT_FALSE(HasReached("COMBINED_EMERALD"));
    ASSERT_TRUE(StepUntil([] { return HasReached("COMBINED_EMERALD"); }, 2));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    Step(2);
    EXPECT_EQ(world.FindAny(Spot), nullptr);

    Tap("EmeraldPickup/EmeraldPickup/Emerald");
    ASSERT_TRUE(StepUntil([] { return HasReached("PICKED_UP_EMERALD"); }));
    EXPECT_TRUE(Owns("Emerald"));
    Tap(Socket);  // nothing selected: refused
    EXPECT_FALSE(HasReached("PLACED_EMERALD"));
    SelectItem("Emerald");
    Tap(Socket);
    EXPECT_TRUE(HasReached("PLACED_EMERALD"));
    EXPECT_FALSE(Owns("Emerald"));
    Step(2);

    Tap(Reward);
    ASSERT_TRUE(StepUntil([&] { return Get<Engine::Animator>(Reward).IsInState("Glowing"); }, 2));
    const auto& line = Get<Engine::LineRenderer>(std::string(Reward) + "/Lightning");
    ASSERT_EQ(line.PositionCount(), 5);
    EXPECT_LT(Engine::Vector3::Distance(line.GetPosition(4), PositionOf(std::string(Reward) + "/Lightning/Point4")), 1e-4f);
    EXPECT_GT(line.StartColor().a, 0.5f);
    EXPECT_EQ(WarningsAndErrors(), 0u);
    Tap(Reward);
    // The hub comes once the closing text has been read.
    EXPECT_TRUE(StepUntil([] { return Controller().DisplayingPictureNavigatorScene(); }, 6));
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved("Chapter10", "TempleStory"));
    Enter("Altar");
    EXPECT_TRUE(HasReached("TEMPLE_STORY_FINISHED"));
}

// The whole statue answers the ending's taps, not only its eye; the invitation to the second tap
// stands clear of the lightning.
TEST_F(AltarTest, TheStatueAnswersTheEndingAndItsInvitationStandsClearOfTheLightning) {
    EnterBefore("Altar", "PLACED_EMERALD", {{"PLACED_EMERALD"}, {}, {}});
    Step(2);
    const Engine::Vector3 statue = PositionOf("Statue");
    TapAtWorld({statue.x - 0.6f, statue.y - 0.9f, 0});  // the statue's body, far from the eye
    ASSERT_TRUE(StepUntil([&] { return Get<Engine::Animator>(Reward).IsInState("Glowing"); }, 2));
    // The invitation comes once the closing text has been typed.
    ASSERT_TRUE(StepUntil([&] { return Shown(std::string(Reward) + "/RewardInvitation/Caption"); }, 8));
    const auto corners = Get<Engine::RectTransform>(std::string(Reward) + "/RewardInvitation/Caption").WorldCorners();
    for (int point = 0; point < 5; ++point) {
        const auto at = PositionOf(std::string(Reward) + "/Lightning/Point" + std::to_string(point));
        const bool inside = at.x > corners[0].x && at.x < corners[2].x && at.y > corners[0].y && at.y < corners[2].y;
        EXPECT_FALSE(inside) << "point " << point;
        EXPECT_GT(at.y, corners[2].y) << "the caption lies below the bolt";
    }
    TapAtWorld({statue.x + 0.6f, statue.y - 0.9f, 0});
    EXPECT_TRUE(StepUntil([] { return Controller().DisplayingPictureNavigatorScene(); }, 6));
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved("Chapter10", "TempleStory"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// A half whose checkpoint is already reached is not taken again.
TEST_F(AltarTest, AnAlreadyAddedHalfIsRefused) {
    Enter("Altar", {{"PICKED_UP_EMERALD_HALF_A", "ADDED_HALF_A"}, {}, {"EmeraldHalfA"}});
    EXPECT_TRUE(Shown(std::string(Spot) + "/HalfA"));
    SetDown("EmeraldHalfA");
    EXPECT_TRUE(Owns("EmeraldHalfA"));
    EXPECT_FALSE(SetDownSoundPlaying());
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Entered with both halves in the bowl and the emerald not made, the combination plays at once.
TEST_F(AltarTest, BothHalvesAddedCombineAsTheAltarIsEntered) {
    Enter("Altar", {{"PICKED_UP_EMERALD_HALF_A", "PICKED_UP_EMERALD_HALF_B", "ADDED_HALF_A", "ADDED_HALF_B"}, {}, {}});
    EXPECT_TRUE(Bowl().WasTriggerSet("Combine"));
    ASSERT_TRUE(StepUntil([] { return HasReached("COMBINED_EMERALD"); }, 2));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Lists of unequal length are read over their common length, and an entry whose item the story
// lacks is left out with a warning: only the entries that can be taken answer a tap.
TEST_F(AltarTest, UnequalListsAndAnUnknownItemAreReadSafely) {
    Enter("Altar", {HalvesFound, {}, {"EmeraldHalfA", "EmeraldHalfB"}});
    auto& combiner = Get<ItemCombinerBehaviour>(Spot);
    combiner.itemNames = {"EmeraldShard", "EmeraldHalfA", "EmeraldHalfB"};
    combiner.checkpointNames = {"ADDED_HALF_B", "ADDED_HALF_A"};
    combiner.InitializeData();
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, ItemCombinerBehaviour::UnequalListsWarning));
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "Item 'EmeraldShard' of 'Spot' is not defined in this story"));

    SetDown("EmeraldHalfB");  // beyond the shorter list
    EXPECT_TRUE(Owns("EmeraldHalfB"));
    EXPECT_FALSE(HasReached("ADDED_HALF_B"));
    SetDown("EmeraldHalfA");
    EXPECT_TRUE(HasReached("ADDED_HALF_A"));
    EXPECT_FALSE(Owns("EmeraldHalfA"));
}

}  // namespace
