#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

namespace {

class TombRewardTest : public DesertRoomTest {};

// The awake sphinx opens the tomb; its mask, tapped twice, ends the story and goes back to the hub.
TEST_F(TombRewardTest, TheOpenedTombsMaskEndsTheStory) {
    Enter("Tomb", {{"SPHINX_AWAKE"}, {}, {}});
    EXPECT_EQ(Find("ToSarcophagus"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !Animating(); }, 2));
    Tap("TombLid/TombOpening/TombLid");
    EXPECT_TRUE(Reached("OPENED_TOMB"));
    Step(2);
    Tap("ToSarcophagus");
    ASSERT_TRUE(Arrives("Sarcophagus"));

    Tap("MaskSpot/MaskFloating/Mask");
    StepSeconds(1);
    EXPECT_FALSE(Reached("DESERT_STORY_FINISHED"));
    Tap("MaskSpot/MaskFloating/Mask");
    // The hub comes once the closing text has been read.
    StepSeconds(6);
    EXPECT_TRUE(Controller().DisplayingPictureNavigatorScene());
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved("Chapter9", Story));
    ExpectNoWarnings();
    Enter("Sarcophagus");
    EXPECT_TRUE(Reached("DESERT_STORY_FINISHED"));
}

}  // namespace
