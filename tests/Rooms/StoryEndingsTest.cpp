// Each story's last room: the reward's first tap shows it and, once the closing text has been shown
// whole, invites the second; the second ends the story, never before the closing text is whole.
#include "tests/Support/ShippedRoomTestSupport.h"

#include "Engine/UI/Text.h"
#include "Framework/Hud/StoryTexts/StoryPanel.h"
#include "Framework/Interaction/StoryFinalReward.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct StoryEnding {
    std::string story;
    std::string roomScene;
    std::string reward;
    std::string finalCheckpoint;
    std::string closingKey;
};
void PrintTo(const StoryEnding& ending, std::ostream* out) { *out << ending.story; }

const StoryEnding Endings[] = {
    {"HomeStory", "HallwayChest", "ChestOpen/PhotoAlbum", "HOME_STORY_FINISHED", "HOME_ALBUM_FOUND"},
    {"CatacombsStory", "Sanctum", "Reliquary", "CATACOMBS_STORY_FINISHED", "CATACOMBS_RELIQUARY_FOUND"},
    {"DesertStory", "Sarcophagus", "MaskFloating/Mask", "DESERT_STORY_FINISHED", "DESERT_MASK_FOUND"},
    {"TempleStory", "Altar", "StatueReward/Reward", "TEMPLE_STORY_FINISHED", "TEMPLE_EMERALD_FOUND"},
};

class StoryEndingsTest : public ShippedRoomTest, public ::testing::WithParamInterface<StoryEnding> {
protected:
    // The last room with every checkpoint but the final one reached; `closing` is its closing text.
    void EnterBeforeTheEnd() {
        const StoryEnding& ending = GetParam();
        ASSERT_NO_FATAL_FAILURE(EnterRoom(ending.story, ending.roomScene));
        RoomProgress allButTheEnd;
        for (const auto& [name, checkpoint] : Controller().CheckpointService()->Checkpoints()) {
            if (name != ending.finalCheckpoint) allButTheEnd.Reached({name});
        }
        ASSERT_NO_FATAL_FAILURE(EnterRoom(ending.story, ending.roomScene, allButTheEnd));
        closing = Game::TextOf(Game::CurrentLanguageService(), ending.closingKey);
        ASSERT_FALSE(closing.empty());
    }

    // Keeps the longest text the story panel has shown.
    void RecordShownText() {
        const Game::StoryPanel panel = Game::StoryPanel::Find();
        if (panel.IsShown() && panel.textMesh && panel.textMesh->GetText().size() > longestShown.size()) {
            longestShown = panel.textMesh->GetText();
        }
    }

    std::string closing;
    std::string longestShown;
};

TEST_P(StoryEndingsTest, TheRewardInvitesASecondTapAndTheClosingTextIsReadWholeBeforeTheHub) {
    const StoryEnding& ending = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterBeforeTheEnd());
    const std::string invitation = ending.reward + "/RewardInvitation";
    EXPECT_EQ(Find(invitation), nullptr) << "invited before the reward was shown";

    ASSERT_NO_FATAL_FAILURE(Tap(ending.reward));
    ASSERT_TRUE(StepUntil([&] {
        RecordShownText();
        return Find(invitation) != nullptr;
    }, 15)) << "the second tap is never invited";
    EXPECT_EQ(longestShown, closing) << "invited before the closing text was shown whole";
    Step(2);
    const auto* caption = Get<Engine::Text>(invitation + "/Caption/Text");
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->GetText().empty());

    ASSERT_NO_FATAL_FAILURE(Tap(ending.reward));
    EXPECT_EQ(Find(invitation), nullptr) << "still inviting after the second tap";
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "PictureNavigatorScene"; }, 2)) << ActiveScene();
}

// A second tap as soon as the reward is shown, while the closing text may still be typed, ends the
// story only once the text has been shown whole.
TEST_P(StoryEndingsTest, AnEarlySecondTapWaitsForTheClosingText) {
    const StoryEnding& ending = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterBeforeTheEnd());
    const auto* reward = Get<Game::StoryFinalReward>(ending.reward);
    ASSERT_NE(reward, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(ending.reward));
    ASSERT_TRUE(StepUntil([&] {
        RecordShownText();
        return reward->ShownReward();
    }, 10));
    ASSERT_NO_FATAL_FAILURE(Tap(ending.reward));
    ASSERT_TRUE(StepUntil([&] {
        if (ActiveScene() == "PictureNavigatorScene") return true;
        RecordShownText();
        return false;
    }, 15)) << ActiveScene();
    EXPECT_EQ(longestShown, closing) << "the hub came before the closing text was shown whole";
}

INSTANTIATE_TEST_SUITE_P(Stories, StoryEndingsTest, ::testing::ValuesIn(Endings),
                         [](const auto& info) { return info.param.story; });

}  // namespace
