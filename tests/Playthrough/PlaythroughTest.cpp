#include "ShippedGameTest.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/ChapterSelection/PictureNavigatorCameraBehaviour.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/RoomScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

namespace {

class PlaythroughTest : public ShippedGameTest {};

TEST_F(PlaythroughTest, HomeStoryFromTheSplashToItsEndThenAgainAfterARestartThenReset) {
    StartGame();
    EXPECT_EQ(ActiveScene(), "SplashScene");
    world.StepSeconds(1.5);
    EXPECT_EQ(ActiveScene(), "SplashScene") << "the splash stays for its time";
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    EXPECT_EQ(TextOf("Chapter7/Label/Progress"), "Progress: 0.00%");

    ASSERT_NO_FATAL_FAILURE(ZoomIntoHome());
    TapUi("Chapter7/CloseUp/Play");
    ASSERT_TRUE(Reaches("HomeLivingRoom")) << ActiveScene();
    EXPECT_EQ(Controller().CurrentRoomScene()->Name(), "LivingRoom");
    EXPECT_EQ(Controller().EnvironmentStorage()->Get("LIVING_ROOM_CURTAINS", ""), "DONE");  // the one-shot has played
    EXPECT_NE(Find("Hud/HintButton"), nullptr);
    EXPECT_NE(Find("Story Panel"), nullptr);

    // The puzzles on the way are played by their own tests: this run goes on from a save made
    // just before the chest key, and enters the story again where that save resumes.
    TapUi("SettingsButton");
    world.StepSeconds(0.5);
    TapUi("BookItem");
    ASSERT_TRUE(Reaches("PictureNavigatorScene")) << ActiveScene();
    SeedSaveBeforeTheChestKey();
    ASSERT_NO_FATAL_FAILURE(ZoomIntoHome());
    TapUi("Chapter7/CloseUp/Play");
    ASSERT_TRUE(Reaches("HomeWorkshop")) << ActiveScene();
    TapObject("WoodBoard");
    ASSERT_TRUE(Reaches("HomeWorkshopWood")) << ActiveScene();

    // The hint of this scene, with its picture.
    TapUi("HintButton");
    ASSERT_NE(Find("Hud/HintContainer/HintPopUp"), nullptr);
    EXPECT_EQ(TextOf("Hud/HintContainer/HintPopUp/Panel/Text"), "Something shiny is hidden under the wooden switch.");
    EXPECT_NE(Find("Hud/HintContainer/HintPopUp/Panel/PictureFrame"), nullptr);
    world.StepSeconds(0.6);
    TapUi("Hud/HintContainer/HintPopUp/Panel/CloseButton");
    ASSERT_TRUE(StepUntil([&] { return Find("Hud/HintContainer/HintPopUp") == nullptr; }));
    world.StepSeconds(0.2);

    TapObject("ChestKey");
    ASSERT_TRUE(StepUntil([] { return Reached("PICKED_UP_CHEST_KEY"); }));
    world.Step();
    EXPECT_TRUE(Controller().InventoryService()->HasItem("ChestKey"));
    EXPECT_NE(Find("KeySpot/WoodEmpty"), nullptr);
    EXPECT_NE(Find("Hud/InventoryBar/Content/ItemContainer/PictureHolder/ChestKey"), nullptr);

    TapUi("BottomArrow");
    ASSERT_TRUE(Reaches("HomeWorkshop")) << ActiveScene();
    TapUi("RightArrow");
    ASSERT_TRUE(Reaches("HomeHallway")) << ActiveScene();
    TapObject("Chest");
    ASSERT_TRUE(Reaches("HomeHallwayChest")) << ActiveScene();
    EXPECT_NE(Find("AwakeMiroSpot/Miro"), nullptr);

    // The key, selected in the bar, opens the chest.
    TapUi("Hud/InventoryBar/Content/ItemContainer");
    ASSERT_TRUE(Controller().InventoryService()->SelectedItem().has_value());
    TapObject("Lock");
    ASSERT_TRUE(StepUntil([] { return Reached("OPENED_CHEST"); }));
    world.Step();
    EXPECT_FALSE(Controller().InventoryService()->HasItem("ChestKey"));
    ASSERT_NE(Find("Chest/ChestOpen/PhotoAlbum"), nullptr);

    // The reward: the first tap shows it, the next one solves the story and goes back to the hub.
    TapObject("PhotoAlbum");
    world.StepSeconds(1);
    TapObject("PhotoAlbum");
    ASSERT_TRUE(Reaches("PictureNavigatorScene")) << ActiveScene();
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved(Home, HomeStory));
    EXPECT_TRUE(Find("Chapter7/Stamp") != nullptr);
    EXPECT_EQ(TextOf("Chapter7/Label/Progress"), "Progress: 100.00%");

    // A new run keeps the progress.
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    EXPECT_TRUE(Find("Chapter7/Stamp") != nullptr);
    EXPECT_EQ(TextOf("Chapter7/Label/Progress"), "Progress: 100.00%");

    // Resetting the story clears its saves and keeps its stamp.
    ASSERT_TRUE(std::filesystem::exists(HomeSaveFolder()));
    ASSERT_NO_FATAL_FAILURE(ZoomIntoHome());
    TapUi("Chapter7/CloseUp/Reset");
    world.Step();
    TapUi("ResetPopUp/Confirm");
    world.Step();
    EXPECT_EQ(TextOf("Chapter7/Label/Progress"), "Progress: 0.00%");
    EXPECT_TRUE(Find("Chapter7/Stamp") != nullptr);
    EXPECT_TRUE(!std::filesystem::exists(HomeSaveFolder()) || std::filesystem::is_empty(HomeSaveFolder()));

    // Back to the book and into the hub again: the story starts afresh in its first room.
    TapUi("ZoomBack/Button");
    world.StepSeconds(1);
    TapUi("BookBack");
    ASSERT_TRUE(Reaches("BookNavigatorScene")) << ActiveScene();
    TapObject("Book");
    ASSERT_TRUE(Reaches("PictureNavigatorScene")) << ActiveScene();
    ASSERT_NO_FATAL_FAILURE(ZoomIntoHome());
    TapUi("Chapter7/CloseUp/Play");
    ASSERT_TRUE(Reaches("HomeLivingRoom")) << ActiveScene();
    EXPECT_FALSE(Controller().InventoryService()->HasItem("ChestKey"));
    EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Error, ""));
}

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

}  // namespace
