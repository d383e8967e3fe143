#include "ShippedGameTest.h"

#include "Engine/Core/Transform.h"
#include "Engine/UI/Dropdown.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/Inventory/InventoryService.h"
#include "tests/Playthrough/HomeRoad.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PlaythroughTest : public ShippedGameTest {
protected:
    // Also between room scenes, where the game controller binds no story.
    static bool Reached(const std::string& checkpoint) {
        return Game::PlayerProgressServiceProvider::Instance().GetInstance(Home, HomeStory)->HasReached(checkpoint);
    }
};

TEST_F(PlaythroughTest, InRoomSettingsSoundsPanelLanguageAndStoryTextsAnswerThePointer) {
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    ASSERT_NO_FATAL_FAILURE(ZoomIntoHome());
    TapUi("Chapter7/CloseUp/Play");
    ASSERT_TRUE(Reaches("HomeLivingRoom")) << ActiveScene();
    EXPECT_EQ(TextOf("HintButton/Caption"), "Hint");

    // The settings menu opens the sounds panel, where the language is chosen.
    TapUi("SettingsButton");
    world.StepSeconds(0.5);
    TapUi("SoundsItem");
    ASSERT_NE(Find("Hud/SoundsPanel"), nullptr);
    TapUi("LanguageDropdown");
    auto* dropdown = Find("LanguageDropdown")->GetComponent<Engine::Dropdown>();
    ASSERT_TRUE(dropdown->IsExpanded());
    Engine::Transform* german = dropdown->ListObject()->GetTransform().Find("Deutsch");
    ASSERT_NE(german, nullptr);
    TapRect(german->GetGameObject());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(TextOf("HintButton/Caption"), "Hinweis");
    TapUi("ResumeButton");
    EXPECT_EQ(Find("Hud/SoundsPanel"), nullptr);

    // A remark in the chosen language on the story panel.
    world.StepSeconds(0.3);
    TapUi("LeftArrow");
    ASSERT_TRUE(Reaches("HomeHallway")) << ActiveScene();
    TapObject("Chest");
    ASSERT_TRUE(Reaches("HomeHallwayChest")) << ActiveScene();
    TapObject("SleepingMiroSpot/Miro");
    world.StepSeconds(3.5);  // typed out, not yet hidden
    EXPECT_EQ(TextOf("Story Panel/Panel/Text"), "Miro schläft tief und fest auf der Truhe. Für nichts Gewöhnliches rührt er sich.");

    // The book item of the menu leads back to the hub.
    world.StepSeconds(2);
    TapUi("SettingsButton");
    world.StepSeconds(0.5);
    TapUi("BookItem");
    ASSERT_TRUE(Reaches("PictureNavigatorScene")) << ActiveScene();
    EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Error, ""));
}

// The whole road of the Home story, from a fresh save folder, by the pointer and keys alone.
TEST_F(PlaythroughTest, TheHomeStoryFromAFreshSaveToTheAlbumThenResumedThenReset) {
    StartGame();
    EXPECT_EQ(ActiveScene(), "SplashScene");
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    EXPECT_EQ(TextOf("Chapter7/Label/Progress"), "Progress: 0.00%");
    ASSERT_NO_FATAL_FAILURE(ZoomIntoHome());
    TapUi("Chapter7/CloseUp/Play");
    ASSERT_TRUE(Reaches("HomeLivingRoom")) << ActiveScene();
    EXPECT_EQ(Controller().EnvironmentStorage()->Get("LIVING_ROOM_CURTAINS", ""), "DONE");  // the one-shot has played
    EXPECT_NE(Find("Hud/HintButton"), nullptr);
    EXPECT_NE(Find("Story Panel"), nullptr);

    ASSERT_NO_FATAL_FAILURE(HomeRoad(*this).FromTheLivingRoomToTheAlbum());
    EXPECT_TRUE(Reached("HOME_STORY_FINISHED"));
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved(Home, HomeStory));
    EXPECT_TRUE(Find("Chapter7/Stamp") != nullptr);
    EXPECT_EQ(TextOf("Chapter7/Label/Progress"), "Progress: 100.00%");

    // A new run on the same save folder resumes the story in its starting room.
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    EXPECT_EQ(TextOf("Chapter7/Label/Progress"), "Progress: 100.00%");
    ASSERT_NO_FATAL_FAILURE(ZoomIntoHome());
    TapUi("Chapter7/CloseUp/Play");
    ASSERT_TRUE(Reaches("HomeHallway")) << ActiveScene();
    TapUi("SettingsButton");
    world.StepSeconds(0.5);
    TapUi("BookItem");
    ASSERT_TRUE(Reaches("PictureNavigatorScene")) << ActiveScene();

    // A reset from the hub starts the story afresh in its first room.
    ASSERT_NO_FATAL_FAILURE(ZoomIntoHome());
    TapUi("Chapter7/CloseUp/Reset");
    world.Step();
    TapUi("ResetPopUp/Confirm");
    world.Step();
    EXPECT_EQ(TextOf("Chapter7/Label/Progress"), "Progress: 0.00%");
    TapUi("Chapter7/CloseUp/Play");
    ASSERT_TRUE(Reaches("HomeLivingRoom")) << ActiveScene();
    EXPECT_FALSE(Reached("MatchesPickedUp"));
    EXPECT_FALSE(Controller().InventoryService()->HasItem("ChestKey"));
    EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Error, ""));
}

}  // namespace
