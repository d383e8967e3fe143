/*
 * Runs the shipped game from its start and checks framework services through what a player meets:
 * volumes, language, the way between book and hub, achievements, hints and screen layout. Each
 * test prepares preferences, resources, language or screen size first and then calls StartGame, so
 * that the game picks them up as it starts. Taps then lead through the hub into the Home story,
 * and the results are read from live components, the log or the stored files. Calling StartGame
 * again within a test stands for a second run on the same stored preferences.
 */
#include "ShippedGameTest.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Decibels.h"
#include "Engine/Platform/System.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Slider.h"
#include "Framework/Audio/BackgroundAudioBehaviour.h"
#include "Framework/Audio/BackgroundSoundtrackBehaviour.h"
#include "Framework/Debug/SteamAchievementManager.h"
#include "GameController/Analytics/AnalyticsService.h"
#include "GameController/Analytics/LocalAnalyticsClient.h"
#include "GameController/Hints/HintService.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"
#include "GameController/Rooms/RoomScene.h"
#include "GameController/Scenes/PictureNavigatorScene.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

using namespace std::chrono_literals;

// Adds measuring helpers for screen rectangles, sound levels and files to the shared fixture, and
// puts back the global state its tests change.
class FrameworkInTheShippedGameTest : public ShippedGameTest {
protected:
    // The language override and the screen size are static and outlive a test, so both are reset
    // here. A destructor does this even when a fatal assertion has cut the test short.
    ~FrameworkInTheShippedGameTest() override {
        Engine::System::Reset();
        Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
    }

    Engine::Rect ScreenRectOf(const std::string& path) const {
        Engine::GameObject* object = Find(path);
        // EXPECT is used because fatal assertions need a void function. For a missing object the
        // empty rectangle goes back, and its zero width makes OnScreen fail as well.
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<Engine::RectTransform>()->ScreenRect() : Engine::Rect{};
    }
    // The edges belong to the screen: on a width of 1920, a rectangle at 1800 that is 120 wide
    // still fits, one that is 121 wide does not.
    static bool OnScreen(const Engine::Rect& rect) {
        return rect.width > 0 && rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= Engine::Screen::Width() &&
               rect.y + rect.height <= Engine::Screen::Height();
    }
    // The comparisons are strict, so rectangles that only touch do not overlap: one from 0 to 100
    // and one starting at 100 are apart.
    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    // Needs a scene whose soundtrack has started, as the player and its current source are both
    // dereferenced.
    static Engine::AudioSource& CurrentMusic() {
        auto* player = Game::BackgroundSoundtrackBehaviour::Instance();
        EXPECT_NE(player, nullptr);
        EXPECT_NE(player->CurrentAudioSource(), nullptr);
        return *player->CurrentAudioSource()->AudioSource();
    }
    // Drags nothing: a press at that share of the slider's width sets it, as a finger does.
    void SlideTo(const std::string& slider, float value) {
        Engine::GameObject* object = Find(slider);
        ASSERT_NE(object, nullptr) << slider;
        const Engine::Rect rect = object->GetComponent<Engine::RectTransform>()->ScreenRect();
        // A value of 0.5 presses the middle of the slider, at half its height. The check
        // afterwards allows 0.01, because a press lands on the screen and not on an exact value.
        pointer.TapAt({rect.x + rect.width * value, rect.y + rect.height / 2});
        ASSERT_NEAR(object->GetComponent<Engine::Slider>()->Value(), value, 0.01f) << slider;
    }
    // The music heard, as a share of the music's own volume.
    static float MusicShare() {
        Engine::AudioSource& music = CurrentMusic();
        EXPECT_TRUE(music.IsPlaying());
        EXPECT_GT(music.Volume(), 0.0f);
        // Dividing by the source's own volume leaves the part the settings and the mixer add: a
        // gain of 0.2 at a volume of 0.4 is a share of 0.5. The -1 can match no expected share.
        return music.Volume() > 0 ? music.Gain() / music.Volume() : -1;
    }
    float ClickShare() const {
        auto* click = Find("ClickSound")->GetComponent<Engine::AudioSource>();
        EXPECT_GT(click->Volume(), 0.0f);
        return click->Gain() / click->Volume();
    }
    // A file that cannot be opened gives an empty text, so a search in it simply finds nothing.
    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(FrameworkInTheShippedGameTest, MusicAndEffectsFollowTheStoredVolumesTheSlidersAndThePause) {
    // The first start only brings up the preferences so that zeros can be stored; the second start
    // is the one that has to read them.
    StartGame();
    Game::PlayerPrefsService::Instance().SetMusicSound(0);
    Game::PlayerPrefsService::Instance().SetSFX(0);

    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    world.StepSeconds(1);
    EXPECT_EQ(MusicShare(), 0.0f) << "a stored music volume of 0 is silence from the start";
    EXPECT_EQ(ClickShare(), 0.0f);

    ASSERT_NO_FATAL_FAILURE(ZoomIntoHome());
    TapUi("Chapter7/CloseUp/Play");
    ASSERT_TRUE(Reaches("HomeLivingRoom")) << ActiveScene();
    world.StepSeconds(1);
    EXPECT_EQ(MusicShare(), 0.0f);

    TapUi("SettingsButton");
    world.StepSeconds(0.5);
    TapUi("SoundsItem");
    ASSERT_NE(Find("Hud/SoundsPanel"), nullptr);
    ASSERT_NO_FATAL_FAILURE(SlideTo("MusicSlider", 1.0f));
    ASSERT_NO_FATAL_FAILURE(SlideTo("EffectsSlider", 0.5f));
    // The panel pauses the game: its snapshot lowers the music (the mixer has no filters).
    const float paused = MusicShare();
    // The music slider stands at 1 here, so a share below 0.5 can come only from the pause. The
    // lower bound shows that the music is turned down, not off.
    EXPECT_GT(paused, 0.05f);
    EXPECT_LT(paused, 0.5f);
    TapUi("ResumeButton");
    EXPECT_EQ(Find("Hud/SoundsPanel"), nullptr);
    // Closing the panel ends the pause, and the full share set on the slider is heard again.
    EXPECT_NEAR(MusicShare(), 1.0f, 1e-4f);

    // The next run starts at the volumes the panel stored.
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    world.StepSeconds(1);
    EXPECT_NEAR(MusicShare(), 1.0f, 1e-4f);
    EXPECT_NEAR(ClickShare(), 0.5f, 1e-3f);
    EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Warning, ""));
}

TEST_F(FrameworkInTheShippedGameTest, AFirstRunOnAGermanDeviceIsInGermanAndTheStoredChoiceWinsAfterwards) {
    // The override has to be in place before the start, since the language is chosen during a
    // first run.
    Engine::System::SetLanguageCodeOverride("de");
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    EXPECT_EQ(Game::PlayerPrefsService::Instance().GetLanguage(), "german");
    EXPECT_EQ(TextOf("Chapter7/Label/Progress"), "Fortschritt: 0.00%");

    // The device now speaks another language, but the first run has stored German, and the stored
    // choice is what must come back.
    Engine::System::SetLanguageCodeOverride("fr");
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    EXPECT_EQ(Game::PlayerPrefsService::Instance().GetLanguage(), "german");
    EXPECT_EQ(TextOf("Chapter7/Label/Progress"), "Fortschritt: 0.00%");
}

TEST_F(FrameworkInTheShippedGameTest, TheBookLeadsBackToTheHubAsTheCurrentPlace) {
    StartGame();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    TapUi("BookBack");
    ASSERT_TRUE(Reaches("BookNavigatorScene")) << ActiveScene();
    // The scene on display and the controller's idea of it are checked separately: the flag must
    // go off in the book and on again in the hub, or Play could not be relied on afterwards.
    EXPECT_FALSE(Controller().DisplayingPictureNavigatorScene());
    TapObject("Book");
    ASSERT_TRUE(Reaches("PictureNavigatorScene")) << ActiveScene();
    EXPECT_TRUE(Controller().DisplayingPictureNavigatorScene());
    ASSERT_NO_FATAL_FAILURE(ZoomIntoHome());
    TapUi("Chapter7/CloseUp/Play");
    EXPECT_TRUE(Reaches("HomeLivingRoom")) << ActiveScene();
}

TEST_F(FrameworkInTheShippedGameTest, TheChestKeysAchievementIsRecordedAndATapRightAfterTheHintClosesCounts) {
    StartGame();
    ASSERT_NE(Game::SteamAchievementManager::Live(), nullptr) << "created by the splash";
    Game::AnalyticsService::Initialize();
    // The analytics must be ready before the key is picked up, because the achievement event is
    // looked for in the local client's file at the end.
    ASSERT_TRUE(Game::AnalyticsService::Instance().WaitForDependencyCheck(5s));
    // The key lies at the end of the road: this run goes on from a save made just before it.
    SeedSaveBeforeTheChestKey();
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    ASSERT_NO_FATAL_FAILURE(ZoomIntoHome());
    TapUi("Chapter7/CloseUp/Play");
    // The seeded save resumes in the workshop, where a fresh one would open in the living room.
    ASSERT_TRUE(Reaches("HomeWorkshop")) << ActiveScene();
    ASSERT_NE(Game::SteamAchievementManager::Live(), nullptr) << "kept across scene loads";
    TapObject("WoodBoard");
    ASSERT_TRUE(Reaches("HomeWorkshopWood")) << ActiveScene();

    TapUi("HintButton");
    ASSERT_NE(Find("Hud/HintContainer/HintPopUp"), nullptr);
    world.StepSeconds(0.6);
    TapUi("Hud/HintContainer/HintPopUp/Panel/CloseButton");
    ASSERT_TRUE(StepUntil([&] { return Find("Hud/HintContainer/HintPopUp") == nullptr; }));
    // No step comes between the pop-up's disappearance and this tap: the point is that input is
    // free again at once.
    TapObject("ChestKey");
    ASSERT_TRUE(StepUntil([] { return Reached("PICKED_UP_CHEST_KEY"); }, 1));

    // The achievement is looked for twice, in the log line of the manager and in the analytics
    // events written to disk.
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Info, "Achievement 'HomeKeyFound' (ACH_HOME_KEY_FOUND) earned."));
    const std::string events = FileText(Game::LocalAnalyticsClient::FilePath());
    EXPECT_NE(events.find("\"achievement\""), std::string::npos) << events;
    EXPECT_NE(events.find("ACH_HOME_KEY_FOUND"), std::string::npos) << events;
}

// A second room scene on the living room's engine scene, holding the first hint of the story.
TEST_F(FrameworkInTheShippedGameTest, AHintOfAnotherRoomSceneOnTheDisplayedEngineScenePopsUp) {
    // The shipped room data is read and extended, so the rest of the story stays as it is. Both
    // resources are replaced before StartGame, which is when the changed data has to be there.
    auto rooms = nlohmann::ordered_json::parse(FileText(std::filesystem::path(GAME_SOURCE_DIR) / "Data/Chapter7/HomeStory/rooms.json"));
    rooms["scenes"].push_back({{"name", "LivingRoomSofa"}, {"sceneName", "HomeLivingRoom"}, {"right", "Kitchen"}});
    world.SetResource("Data/Chapter7/HomeStory/rooms", rooms.dump());
    world.SetResource("Data/Chapter7/HomeStory/hints", R"({"hints": [
        {"checkpoint": "MatchesPickedUp", "key": "HOME_HINT_MATCHES", "sceneName": "LivingRoomSofa"}]})");
    StartGame();
    ASSERT_NO_FATAL_FAILURE(EnterHome());
    TapUi("HintButton");
    world.Step();
    // The room scene changes to the one named by the hint while the engine scene stays the same,
    // so no scene load can be what brings up the pop-up.
    EXPECT_EQ(Controller().CurrentRoomScene()->Name(), "LivingRoomSofa");
    EXPECT_EQ(ActiveScene(), "HomeLivingRoom");
    ASSERT_NE(Find("Hud/HintContainer/HintPopUp"), nullptr);
    EXPECT_EQ(TextOf("Hud/HintContainer/HintPopUp/Panel/Text"), "A box of matches lies in the kitchen cupboard.");

    world.StepSeconds(0.6);
    TapUi("Hud/HintContainer/HintPopUp/Panel/CloseButton");
    ASSERT_TRUE(StepUntil([&] { return Find("Hud/HintContainer/HintPopUp") == nullptr; }));
    // Once closed, the hint must not stay queued, or it would pop up again.
    EXPECT_EQ(Controller().HintService()->ToBeDisplayed(), nullptr);
}

TEST_F(FrameworkInTheShippedGameTest, TheHomeCloseUpAndTheRoomInterfaceFitWideAndSquarerScreens) {
    struct Row {
        int width, height;
    };
    // The two sizes have the ratios 16:9 and 4:3. The size is set before each start, so the whole
    // interface is laid out for it from the beginning.
    for (const Row row : {Row{1920, 1080}, Row{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
        Engine::Screen::SetSize(row.width, row.height);
        StartGame();
        ASSERT_NO_FATAL_FAILURE(OpenHub());
        ASSERT_NO_FATAL_FAILURE(ZoomIntoHome());
        for (const char* text : {"Chapter7/Title/Caption", "Chapter7/Label/Progress", "Chapter7/CloseUp/Play",
                                 "Chapter7/CloseUp/Reset"}) {
            EXPECT_TRUE(OnScreen(ScreenRectOf(text))) << text;
        }
        TapUi("Chapter7/CloseUp/Play");
        ASSERT_TRUE(Reaches("HomeLivingRoom")) << ActiveScene();
        // On the squarer screen there is less width to share, so the inventory bar and the left
        // arrow are the pair checked for running into each other.
        EXPECT_FALSE(Overlap(ScreenRectOf("Hud/InventoryBar"), ScreenRectOf("LeftArrow")));
        EXPECT_TRUE(OnScreen(ScreenRectOf("LeftArrow")));
        EXPECT_TRUE(OnScreen(ScreenRectOf("RightArrow")));
    }
}

}  // namespace
