/*
 * Runs the settings canvas through its menu, its sounds panel and its choice of language. One
 * scene file serves as both a room and a screen outside the stories, so the same objects can be
 * tried where the menu may open and where it may not. Taps and direct calls change the menu, the
 * mixer snapshot and the player preferences, and the tests read these back together with
 * positions, texts and warnings. Stored values are checked across a simulated restart, and the
 * last test starts from empty preferences to see which language is picked.
 */
#include "tests/Framework/Hud/HudTestSupport.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/AssetCache.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Framework/Menus/DropdownLanguageBehaviour.h"
#include "Framework/Menus/LanguageSetupBehaviour.h"
#include "Framework/Menus/SettingsMenu.h"
#include "Framework/Menus/SoundsPanelBehaviour.h"
#include "Framework/Navigation/NavigationGuard.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

// The settings canvas of Scenes/Settings.json as the room scene Hall ("TestHudHall") and as a
// screen outside the stories ("TestSettingsHub"), shown on a 3840 x 2160 screen: the canvas is
// 1920 x 1080 units, so one unit is two pixels.
class SettingsTest : public HudTest {
protected:
    static constexpr const char* SettingsScene = "tests/Framework/Menus/Scenes/Settings";

    // Runs before SetUp and before any scene is loaded, so the mixer snapshots are in the cache
    // under their keys and both scene names are registered by the time a test enters a scene.
    SettingsTest() {
        mixer = std::make_shared<Engine::AudioMixer>("Tests");
        mixer->AddSnapshot("Unpaused");
        mixer->AddSnapshot("Paused");
        auto& cache = Engine::AssetCache::Instance();
        cache.Put<Engine::AudioMixerSnapshot>("Tests/Mixer:Unpaused", mixer->SnapshotHandle("Unpaused"));
        cache.Put<Engine::AudioMixerSnapshot>("Tests/Mixer:Paused", mixer->SnapshotHandle("Paused"));
        for (const char* scene : {"TestHudHall", "TestSettingsHub"}) world.GetWorld().Scenes().Register(scene, SettingsScene);
        Engine::Screen::SetSize(3840, 2160);
    }

    // The menu and the sounds panel behaviour sit on the same Settings object. The panel that is
    // shown and hidden is its child SoundsPanel.
    Game::SettingsMenu& Menu() const { return Get<Game::SettingsMenu>("Settings"); }
    Game::SoundsPanelBehaviour& Panel() const { return Get<Game::SoundsPanelBehaviour>("Settings"); }
    Engine::Vector3 PositionOf(const std::string& name) const { return Object(name).GetTransform().Position(); }
    Engine::Vector3 ButtonPosition() const { return PositionOf("Settings/SettingsButton"); }
    bool Shown(const std::string& name) const { return Object(name).ActiveSelf(); }
    std::string Snapshot() const { return mixer->CurrentSnapshot()->Name(); }

    std::shared_ptr<Engine::AudioMixer> mixer;
};

TEST_F(SettingsTest, MenuFansItsItemsOutInScreenPixelsAndGathersThemBack) {
    EnterScene("TestHudHall");
    EXPECT_FALSE(Shown("Settings/SoundsItem"));
    EXPECT_EQ(PositionOf("Settings/SoundsItem"), ButtonPosition());
    EXPECT_EQ(Object("Settings").GetTransform().GetChild(Object("Settings").GetTransform().ChildCount() - 1).GetGameObject().Name(),
              "SettingsButton");
    // The spacing is in screen pixels: 240 pixels are 120 canvas units at two pixels per unit. It
    // is negative because the items fan out downwards.
    EXPECT_EQ(Menu().AdaptedSpacing(), (Engine::Vector2{0, -240}));

    TapUi("Settings/SettingsButton");
    // Half a second is enough for the fan to finish, so the positions below are final ones and not
    // points on the way.
    world.StepSeconds(0.5);
    const Engine::Vector3 button = ButtonPosition();
    EXPECT_TRUE(Menu().IsExpanded());
    EXPECT_TRUE(Shown("Settings/SoundsItem"));
    // The items are spaced by their place in the list: the first lies 240 pixels below the button,
    // the second 2 x 240 = 480.
    EXPECT_EQ(PositionOf("Settings/SoundsItem"), (Engine::Vector3{button.x, button.y - 240, button.z}));
    EXPECT_EQ(PositionOf("Settings/OtherItem"), (Engine::Vector3{button.x, button.y - 480, button.z}));
    EXPECT_FLOAT_EQ(Get<Engine::Image>("Settings/OtherItem").Alpha(), 1.0f);
    EXPECT_NEAR(Object("Settings/SettingsButton").GetTransform().EulerAngles().z, 180.0f, 0.01f);

    // Collapsed and at once expanded again: the pending hide is cancelled.
    TapUi("Settings/SettingsButton");
    TapUi("Settings/SettingsButton");
    world.StepSeconds(0.5);
    EXPECT_TRUE(Shown("Settings/SoundsItem"));
    EXPECT_EQ(PositionOf("Settings/OtherItem"), (Engine::Vector3{button.x, button.y - 480, button.z}));

    TapUi("Settings/SettingsButton");
    world.StepSeconds(0.5);
    EXPECT_FALSE(Menu().IsExpanded());
    EXPECT_FALSE(Shown("Settings/SoundsItem"));
    EXPECT_FALSE(Shown("Settings/OtherItem"));
    // Collapsed items are not only hidden but also back at the button and fully transparent, ready
    // for the next fan.
    EXPECT_EQ(PositionOf("Settings/OtherItem"), button);
    EXPECT_FLOAT_EQ(Get<Engine::Image>("Settings/OtherItem").Alpha(), 0.0f);
}

TEST_F(SettingsTest, MenuRefusesOutsideARoomSceneAndDuringTheFinalRewardButNotDuringAnAnimation) {
    struct Case {
        const char* scene;
        bool finalReward;
        bool animation;
        const char* warning;  // nullptr: the menu opens
    };
    // Each row sets one condition. Being outside a room and the final reward each refuse the menu
    // with their own warning, while a running animation does not.
    const std::vector<Case> cases = {
        {"TestSettingsHub", false, false, Game::NavigationGuard::OutsideRoomSceneWarning},
        {"TestHudHall", true, false, Game::NavigationGuard::FinalScenePlayingWarning},
        {"TestHudHall", false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Clears what the row before left behind, such as the final reward flag or the animation
        // that is never ended here.
        StartAfresh();
        EnterScene(c.scene);
        // Cleared after the scene is entered, so that the count below covers only warnings from
        // toggling.
        world.Log().Clear();
        Controller().IsFinalScenePlaying = c.finalReward;
        // The returned transaction is dropped on purpose: the animation only has to be running
        // while the menu is toggled.
        if (c.animation) (void)Controller().StartAnimationTransaction();

        // Calls the menu directly and not through its button, so the result does not depend on
        // whether the button accepts a tap in that state.
        Menu().ToggleMenu();
        EXPECT_EQ(Menu().IsExpanded(), c.warning == nullptr);
        if (c.warning) {
            EXPECT_TRUE(Warned(c.warning));
        }
        // The count shows that a refusal is reported once, and that opening the menu during an
        // animation logs no warning at all.
        EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning), c.warning ? 1u : 0u);
    }
}

TEST_F(SettingsTest, SoundsPanelPausesTheMixerAndStoresTheVolumesOnCloseForTheNextRun) {
    EnterScene("TestHudHall");
    EXPECT_FALSE(Shown("Settings/SoundsPanel"));
    EXPECT_EQ(Panel().State(), Game::SoundsPanelBehaviour::SoundsPanelState::UNPAUSED);
    // 0.75 is the effects volume before anything is stored. The later checks use 0.3 and 0.6, so a
    // default cannot be mistaken for a stored value.
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("Settings/SoundsPanel/EffectsSlider").Value(), 0.75f);
    EXPECT_EQ(TextOf("Settings/SoundsPanel/GeneralAudio"), "Audio settings");

    TapUi("Settings/SettingsButton");
    world.StepSeconds(0.5);
    TapUi("Settings/SoundsItem");
    EXPECT_TRUE(Shown("Settings/SoundsPanel"));
    EXPECT_EQ(Panel().State(), Game::SoundsPanelBehaviour::SoundsPanelState::PAUSED);
    EXPECT_EQ(Snapshot(), "Paused");

    Get<Engine::Slider>("Settings/SoundsPanel/EffectsSlider").SetValue(0.3f);
    Get<Engine::Slider>("Settings/SoundsPanel/MusicSlider").SetValue(0.6f);
    EXPECT_FLOAT_EQ(Game::PlayerPrefsService::Instance().GetSFX(), 0.75f) << "stored only on close";
    // Closing the panel does two things: it stores both volumes and returns the mixer to the
    // Unpaused snapshot.
    TapUi("Settings/SoundsPanel/ResumeButton");
    EXPECT_FALSE(Shown("Settings/SoundsPanel"));
    EXPECT_EQ(Snapshot(), "Unpaused");

    // The next run reads the settings file anew.
    Game::ProviderRegistry::ResetAll();
    // Both the services and the settings store have to go. If either stayed, the volumes could
    // come from memory and the test would not show that they reached the file.
    Engine::StoredSettings::ResetInstance();
    EnterScene("TestHudHall");
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("Settings/SoundsPanel/EffectsSlider").Value(), 0.3f);
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("Settings/SoundsPanel/MusicSlider").Value(), 0.6f);
}

TEST_F(SettingsTest, LanguageDropDownOutsideAStoryStoresTheChoiceAndTheOpenTextsFollow) {
    EnterScene("TestSettingsHub");
    // Opens the panel directly, since the menu refuses to open outside a room scene.
    Panel().Activate();
    world.Step();
    auto& dropdown = Get<Engine::Dropdown>("Settings/SoundsPanel/LanguageDropdown");
    EXPECT_EQ(dropdown.Value(), 0);

    // Entry 2 is German. The preference changes at once, and texts already on screen follow
    // without a reload.
    dropdown.SetValue(2);
    EXPECT_EQ(Game::PlayerPrefsService::Instance().GetLanguage(), "german");
    EXPECT_EQ(TextOf("Settings/SoundsPanel/GeneralAudio"), "Audioeinstellungen");
    EXPECT_EQ(TextOf("Settings/SoundsPanel/ResumeButton/ResumeLabel"), "Weiter");

    // The list has no entry 4. The call goes to the behaviour itself, and the bad index is
    // answered with a warning while the stored language stays german.
    Get<Game::DropdownLanguageBehaviour>("Settings/SoundsPanel/LanguageDropdown").OnLanguageChange(4);
    EXPECT_TRUE(Warned("no entry 4"));
    EXPECT_EQ(Game::PlayerPrefsService::Instance().GetLanguage(), "german");

    // A stored language the list lacks leaves the drop-down as it is.
    Game::PlayerPrefsService::Instance().SetLanguage("klingon");
    // The scene is loaded again so that the drop-down reads the stored language anew. It then
    // shows 0, its value in the scene, and not the 2 chosen before.
    world.LoadScene("TestSettingsHub");
    world.Step();
    Panel().Activate();
    world.Step();
    EXPECT_TRUE(Warned("'klingon' is not offered"));
    EXPECT_EQ(Get<Engine::Dropdown>("Settings/SoundsPanel/LanguageDropdown").Value(), 0);
}

TEST_F(SettingsTest, FirstRunTakesTheDeviceLanguageAndNeverReplacesAStoredOne) {
    struct Case {
        const char* deviceCode;
        std::optional<std::string> stored;
        const char* expected;
    };
    // Spanish has no texts in the story and falls back to English. In the last row the stored
    // german wins over the Romanian device.
    const std::vector<Case> cases = {
        {"ro", std::nullopt, "romanian"}, {"fr", std::nullopt, "french"},  {"de", std::nullopt, "german"},
        {"en", std::nullopt, "english"},  {"es", std::nullopt, "english"}, {"ro", "german", "german"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviceCode);
        StartAfresh();
        // Stored before the subscription below, so this change is not counted among the raised
        // events.
        if (c.stored) Game::PlayerPrefsService::Instance().SetLanguage(*c.stored);
        Engine::System::SetLanguageCodeOverride(c.deviceCode);
        int raised = 0;
        auto counted = Game::PlayerPrefsService::Instance().LanguageChanged.Subscribe(
            [&raised](void*, const Engine::EventArgs&) { ++raised; });

        world.CreateObject("LanguageSetup").AddComponent<Game::LanguageSetupBehaviour>();
        world.Step();
        EXPECT_EQ(Game::PlayerPrefsService::Instance().GetLanguage(), c.expected);
        // A first run raises the event exactly once, even when the result is English. With a
        // stored language nothing is set, so nothing is raised.
        EXPECT_EQ(raised, c.stored ? 0 : 1);
    }
}

}  // namespace
