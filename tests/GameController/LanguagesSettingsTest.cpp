/*
 * Checks the stored player settings together with the translated texts that depend on them. A text
 * lookup uses the language held by PlayerPrefsService at the time of the call, so the tests change
 * that setting and ask the same story again. The fixture gives HomeStory its own texts and adds a
 * global file that the services of all stories also draw on. Data files have to be in place before
 * a language service is first fetched.
 */
#include "GameStateTestSupport.h"

#include "GameController/Languages/LanguageProviders.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"

#include <cmath>
#include <string>
#include <vector>

using Game::LanguageServiceProvider;
using Game::PlayerPrefsService;

namespace {

class LanguagesSettingsTest : public GameStateTest {
protected:
    // The key "back" stands only in the global file and "door" only in HomeStory, so an answer
    // shows which file it came from. The record "untranslated" has empty strings, which is
    // different from lacking a language.
    void SetUp() override {
        GameStateTest::SetUp();
        SetDataFile("Data/Chapter7/HomeStory/languages", R"({"texts": [
            {"key": "door", "languages": {"english": "Door", "romanian": "Usa", "german": "Tuer", "french": "Porte"}},
            {"key": "untranslated", "languages": {"english": "Lamp", "romanian": "", "german": "", "french": ""}}
        ]})");
        SetDataFile("Data/Chapter8/CatacombsStory/languages", R"({"texts": []})");
        SetDataFile("Data/Chapter9/DesertStory/languages", R"({"texts": []})");
        SetDataFile("Data/Chapter10/TempleStory/languages", R"({"texts": []})");
        SetDataFile("Data/global_languages", R"({"texts": [
            {"key": "back", "languages": {"english": "Back", "romanian": "Inapoi", "german": "Zurueck", "french": "Retour"}}
        ]})");
    }

    Game::LanguageService& Home() { return *LanguageServiceProvider::Instance().GetInstance("Chapter7", "HomeStory"); }
};

// The language reads as english although no key is stored, so HasKeyLanguage can tell a first run
// from a player who chose English.
TEST_F(LanguagesSettingsTest, FirstRunReadsTheDefaults) {
    auto& prefs = PlayerPrefsService::Instance();
    EXPECT_FALSE(prefs.HasKeyLanguage());
    EXPECT_EQ(prefs.GetLanguage(), "english");
    EXPECT_FLOAT_EQ(prefs.GetSFX(), 0.75f);
    EXPECT_FLOAT_EQ(prefs.GetMusicSound(), 0.75f);
    EXPECT_EQ(Home().GetText("door"), "Door");
}

TEST_F(LanguagesSettingsTest, TextsFollowTheStoredLanguage) {
    // The stored field is the exact text given to the settings; the other three are the answers
    // expected for the keys of the same names.
    struct Case {
        std::string stored;
        std::string door;
        std::string back;
        std::string untranslated;
    };
    // The last two rows differ from earlier ones only in letter case and expect the same texts, so
    // the match ignores case.
    const std::vector<Case> cases = {
        {"english", "Door", "Back", "Lamp"}, {"romanian", "Usa", "Inapoi", ""}, {"german", "Tuer", "Zurueck", ""},
        {"french", "Porte", "Retour", ""},   {"French", "Porte", "Retour", ""}, {"GERMAN", "Tuer", "Zurueck", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // No reset is needed between cases: the loaded service follows the new setting at the next
        // lookup.
        PlayerPrefsService::Instance().SetLanguage(c.stored);
        EXPECT_EQ(Home().GetText("door"), c.door);
        EXPECT_EQ(Home().GetText("back"), c.back);
        // An empty translation stays empty: no fallback to English.
        EXPECT_EQ(Home().GetText("untranslated"), c.untranslated);
        // An unknown key gives the same empty string as an empty translation, so a caller cannot
        // tell them apart.
        EXPECT_EQ(Home().GetText("missing"), "");
    }
}

TEST_F(LanguagesSettingsTest, GlobalTextsReachEveryStoryAfterTheStoryTexts) {
    for (const auto& path : Game::StoryResourceFolderManager::AllStoryPaths()) {
        SCOPED_TRACE(path.StoryFolder);
        auto* service = LanguageServiceProvider::Instance().GetInstance(path.ChapterFolder, path.StoryFolder);
        ASSERT_NE(service, nullptr);
        EXPECT_EQ(service->GetText("back"), "Back");
    }
    // The global key comes last, after the story's own keys in their file order.
    std::vector<std::string> keys;
    for (const auto& [key, text] : Home().Data()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"door", "untranslated", "back"}));
    // Sharing goes one way: the global texts reach Catacombs, but HomeStory's "door" does not.
    EXPECT_EQ(LanguageServiceProvider::Instance().GetInstance("Chapter8", "CatacombsStory")->GetText("door"), "");
}

// The handler reads the new language from the service itself, so the value must be stored before
// the event is raised. Setting german a second time raises again, which brings the count to 2.
TEST_F(LanguagesSettingsTest, SetLanguageRaisesLanguageChangedEveryTime) {
    auto& prefs = PlayerPrefsService::Instance();
    int raised = 0;
    auto subscription = prefs.LanguageChanged.Subscribe([&](void* sender, const Engine::EventArgs&) {
        EXPECT_EQ(sender, &prefs);
        EXPECT_EQ(prefs.GetLanguage(), "german");
        ++raised;
    });
    prefs.SetLanguage("german");
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(prefs.HasKeyLanguage());
    EXPECT_EQ(Home().GetText("door"), "Tuer");
    prefs.SetLanguage("german");
    EXPECT_EQ(raised, 2);
}

// The fallback to English happens only on lookup; the stored word is not corrected. Two lookups
// log a single warning between them.
TEST_F(LanguagesSettingsTest, AnUnknownStoredLanguageReadsAsEnglishAndIsLeftAlone) {
    PlayerPrefsService::Instance().SetLanguage("klingon");
    EXPECT_EQ(Home().GetText("door"), "Door");
    EXPECT_EQ(Home().GetText("back"), "Back");
    EXPECT_EQ(PlayerPrefsService::Instance().GetLanguage(), "klingon");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "klingon"));
}

TEST_F(LanguagesSettingsTest, VolumesOutsideTheRangeAreRefused) {
    // With stored false, the old volume must remain and the log must contain the warning text. An
    // empty warning goes with the accepted values.
    struct Case {
        bool music;
        float value;
        bool stored;
        std::string warning;
    };
    // Both ends, 0 and 1, are accepted. NaN needs its own row because every ordering comparison
    // with it is false, so a test for "below 0 or above 1" would let it through. Only the end of
    // its warning is checked, as the printed form of NaN can vary.
    const std::vector<Case> cases = {
        {false, 0.0f, true, ""},
        {false, 1.0f, true, ""},
        {false, 0.3f, true, ""},
        {false, 1.01f, false, "Cannot set value 1.01 to SFX."},
        {false, -0.1f, false, "Cannot set value -0.1 to SFX."},
        {false, std::nanf(""), false, "to SFX."},
        {true, 0.0f, true, ""},
        {true, 1.0f, true, ""},
        {true, -0.1f, false, "Cannot set value -0.1 to music sound."},
        {true, 1.5f, false, "Cannot set value 1.5 to music sound."},
    };
    auto& prefs = PlayerPrefsService::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.music ? "music " : "sfx ") << c.value);
        // No case uses 0.5, so reading it back afterwards proves that the refused value was not
        // stored.
        const float before = 0.5f;
        c.music ? prefs.SetMusicSound(before) : prefs.SetSFX(before);
        // Cleared after the starting value is set, so the warnings counted belong to the call
        // being tested.
        log.Clear();
        c.music ? prefs.SetMusicSound(c.value) : prefs.SetSFX(c.value);
        const float now = c.music ? prefs.GetMusicSound() : prefs.GetSFX();
        if (c.stored) {
            EXPECT_FLOAT_EQ(now, c.value);
            EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
        } else {
            EXPECT_FLOAT_EQ(now, before);
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.warning));
        }
    }
}

// The reset discards the live settings service, so the values read afterwards must come from
// storage. Instance() is called anew each time instead of keeping a reference across the reset.
TEST_F(LanguagesSettingsTest, SettingsSurviveARestart) {
    PlayerPrefsService::Instance().SetLanguage("romanian");
    PlayerPrefsService::Instance().SetSFX(0.25f);
    PlayerPrefsService::Instance().SetMusicSound(0.5f);
    ResetSingletons();
    EXPECT_EQ(PlayerPrefsService::Instance().GetLanguage(), "romanian");
    EXPECT_FLOAT_EQ(PlayerPrefsService::Instance().GetSFX(), 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefsService::Instance().GetMusicSound(), 0.5f);
    EXPECT_EQ(Home().GetText("door"), "Usa");
}

TEST_F(LanguagesSettingsTest, ATextMissingALanguageKeepsTheOthersAndABrokenRecordIsDropped) {
    // Replaces the fixture's file before Home() is first called. "half" lacks french, and "broken"
    // has a string where the object of languages should be.
    SetDataFile("Data/Chapter7/HomeStory/languages", R"({"texts": [
        {"key": "half", "languages": {"english": "Half", "romanian": "Jumatate", "german": "Halb"}},
        {"key": "broken", "languages": "Half"},
        {"key": "door", "languages": {"english": "Door", "romanian": "Usa", "german": "Tuer", "french": "Porte"}}
    ]})");
    EXPECT_EQ(Home().GetText("half"), "Half");
    EXPECT_EQ(Home().GetText("door"), "Door");
    // The one warning is for the dropped record; the text that merely lacks a language loads
    // without one.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "dropped"));
    PlayerPrefsService::Instance().SetLanguage("german");
    EXPECT_EQ(Home().GetText("half"), "Halb");
    PlayerPrefsService::Instance().SetLanguage("french");
    // A missing language gives an empty string, not the English text. The dropped record answers
    // in the same way, like an unknown key.
    EXPECT_EQ(Home().GetText("half"), "");
    EXPECT_EQ(Home().GetText("broken"), "");
}

}  // namespace
