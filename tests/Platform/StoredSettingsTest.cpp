/*
 * Checks that settings keep their values and types across restarts, and what is read when the file
 * is missing, damaged, too large or holds numbers out of range. The data path points at a temp
 * folder, and dropping the single StoredSettings instance and asking for it again stands in for a
 * restart. No test asks for a save: a setter followed by a reload must be enough. Tests that plant
 * a file reload afterwards, so that the new instance reads it.
 */
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/StoredSettings.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::StoredSettings;

class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEchoToStderr(false);
        previous = Engine::Paths::PersistentDataPath();
        Engine::Paths::SetPersistentDataPath(folder.path);
        // Comes after the path change, so the instance made by the test loads from the temp folder
        // and not from wherever an earlier one did.
        StoredSettings::ResetInstance();
    }
    void TearDown() override {
        // The instance goes while the path still leads to the temp folder; the real path returns
        // only after that.
        StoredSettings::ResetInstance();
        Engine::Paths::SetPersistentDataPath(previous);
        Engine::Log::SetEchoToStderr(true);
    }
    // A restart: the next instance reads the file again.
    static StoredSettings& Reloaded() {
        // Callers go on with the returned reference, not with one taken before the reset.
        StoredSettings::ResetInstance();
        return StoredSettings::Instance();
    }

    TempFolder folder;
    std::filesystem::path previous;
    Engine::LogCapture log;
};

TEST_F(StoredSettingsTest, MissingKeysReadTheirDefaultsAndNothingIsWritten) {
    auto& settings = StoredSettings::Instance();
    EXPECT_FALSE(settings.HasKey("Language"));
    EXPECT_EQ(settings.GetString("Language", "english"), "english");
    EXPECT_EQ(settings.GetInt("LAST_SEEN_HINT_TIMESTAMP"), 0);
    EXPECT_FLOAT_EQ(settings.GetFloat("SFXVolume", 0.75f), 0.75f);
    EXPECT_FALSE(std::filesystem::exists(folder.path / "settings.json"));
}

TEST_F(StoredSettingsTest, ValuesSurviveARestartWithTheirTypes) {
    auto& settings = StoredSettings::Instance();
    // The escapes are bytes above 0x7F, which gives the ASCII check at the end of the test
    // something to catch.
    settings.SetString("Language", "rom\xC3\xA2n\xC4\x83");
    // The largest int64 has no exact double, so a value stored or read by way of a double would
    // not come back equal.
    settings.SetInt("LAST_SEEN_HINT_TIMESTAMP", std::numeric_limits<int64_t>::max());
    settings.SetFloat("MusicVolume", 0.3f);
    settings.SetString("Empty", "");

    auto& again = Reloaded();
    EXPECT_EQ(again.GetString("Language"), "rom\xC3\xA2n\xC4\x83");
    EXPECT_EQ(again.GetInt("LAST_SEEN_HINT_TIMESTAMP"), std::numeric_limits<int64_t>::max());
    EXPECT_FLOAT_EQ(again.GetFloat("MusicVolume"), 0.3f);
    // A stored empty string is a value: the default is for keys that are absent or of another
    // type.
    EXPECT_TRUE(again.HasKey("Empty"));
    EXPECT_EQ(again.GetString("Empty", "default"), "");

    // A key read with another type than it was stored with reads the default.
    EXPECT_EQ(again.GetInt("Language", -1), -1);
    EXPECT_EQ(again.GetString("MusicVolume", "none"), "none");
    // An int stored reads as a float too.
    EXPECT_FLOAT_EQ(again.GetFloat("LAST_SEEN_HINT_TIMESTAMP"), static_cast<float>(std::numeric_limits<int64_t>::max()));

    const std::string text = folder.Read("settings.json");
    // The loop variable is unsigned because, where char is signed, bytes from 0x80 up would be
    // negative and pass the comparison.
    for (unsigned char c : text) EXPECT_LT(c, 0x80) << "the settings file stays ASCII";
}

TEST_F(StoredSettingsTest, DeleteKeyRemovesItForGood) {
    StoredSettings::Instance().SetInt("SomeKey", 4);
    StoredSettings::Instance().DeleteKey("SomeKey");
    // Reading after a reload shows that the removal reached the file and not just the memory.
    EXPECT_FALSE(Reloaded().HasKey("SomeKey"));
    EXPECT_EQ(StoredSettings::Instance().GetInt("SomeKey", 9), 9);
}

TEST_F(StoredSettingsTest, AnUnreadableFileGivesDefaultsAndIsKeptAside) {
    // The text breaks off inside a string, so it is not valid JSON. No earlier save has left a
    // backup, which leaves the defaults as the only answer.
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder.path / "settings.json", "{\"Language\": \"ger"));
    auto& settings = Reloaded();
    EXPECT_EQ(settings.GetString("Language", "english"), "english");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "settings.json"));
    EXPECT_EQ(folder.Read("settings.json.corrupt"), "{\"Language\": \"ger");

    settings.SetString("Language", "german");
    EXPECT_EQ(Reloaded().GetString("Language"), "german");
}

TEST_F(StoredSettingsTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyIsReadWithAWarning) {
    // After these two saves settings.json holds "french" and settings.json.bak holds "german". The
    // direct write below damages the first and leaves the backup alone, so "german" is what can be
    // recovered.
    StoredSettings::Instance().SetString("Language", "german");
    Reloaded().SetString("Language", "french");
    Reloaded();
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder.path / "settings.json", "{\"Language\": \"ro"));
    // Cleared so that the checks below see only what the next load logs.
    log.Clear();
    EXPECT_EQ(Reloaded().GetString("Language"), "german") << "the version before the last save";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "settings.json.bak"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(folder.Read("settings.json.corrupt"), "{\"Language\": \"ro");
    // This second reload reads "german" again without a new damaged file in between, so the
    // recovery has to have repaired settings.json.
    EXPECT_EQ(Reloaded().GetString("Language"), "german") << "the copy was put back in place";
}

TEST_F(StoredSettingsTest, AFileTooDeepOrTooLargeIsKeptAsideAndTheNextWriteIsWhole) {
    // Both texts are well-formed JSON, so syntax is no ground for refusing them: one nests 100,000
    // arrays, the other holds a string of 2 << 20, or 2,097,152, letters. Both also name "german",
    // so reading "english" shows that nothing is taken from a refused file.
    const std::string deep = "{\"Language\": \"german\", \"x\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::string large = "{\"Language\": \"german\", \"x\": \"" + std::string(2 << 20, 'a') + "\"}";
    // Each damaged file is kept under a name of its own.
    for (const auto& [text, aside] : {std::pair{deep, "settings.json.corrupt"}, std::pair{large, "settings.json.corrupt.2"}}) {
        SCOPED_TRACE(text.size());
        ASSERT_TRUE(Engine::Files::WriteAtomic(folder.path / "settings.json", text));
        log.Clear();
        auto& settings = Reloaded();
        EXPECT_EQ(settings.GetString("Language", "english"), "english");
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "settings.json"));
        EXPECT_EQ(folder.Read(aside).size(), text.size());
        settings.SetInt("LAST_SEEN_HINT_TIMESTAMP", 5);
        EXPECT_EQ(Reloaded().GetInt("LAST_SEEN_HINT_TIMESTAMP"), 5);
    }
}

TEST_F(StoredSettingsTest, NumbersBeyondTheirTypesRangeReadTheDefault) {
    // 1e300 and -1e39 fit a double but not a float, whose limit is about 3.4e38. "Big" is 2^64 -
    // 1, above the int64 maximum of 2^63 - 1. "Low" is exactly the int64 minimum, so it must be
    // read and not refused.
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder.path / "settings.json",
                                           R"({"SFXVolume": 1e300, "MusicVolume": -1e39, "Big": 18446744073709551615,
                                               "Low": -9223372036854775808, "Fine": 0.5})"));
    auto& settings = Reloaded();
    EXPECT_FLOAT_EQ(settings.GetFloat("SFXVolume", 0.75f), 0.75f);
    EXPECT_FLOAT_EQ(settings.GetFloat("MusicVolume", 0.75f), 0.75f);
    EXPECT_EQ(settings.GetInt("Big", 7), 7);
    EXPECT_EQ(settings.GetInt("Low", 7), std::numeric_limits<int64_t>::min());
    EXPECT_FLOAT_EQ(settings.GetFloat("Fine"), 0.5f);
}
