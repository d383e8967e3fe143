/*
 * Checks a per-story store of text pairs, and the provider that hands it out, against real files
 * in a temporary save folder. Set changes the entries at once, while its write can wait for the
 * save writer, so tests that expect a new write flush first. A hook run before each rename counts
 * the writes. Building a second storage on the same path shows what a restart would load.
 */
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorageProvider.h"
#include "GameController/Generics/StoryResourceFolderManager.h"
#include "GameStateTestSupport.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/SaveWriter.h"

#include <atomic>

#include <gtest/gtest.h>

using Engine::LogLevel;
using Game::EnvironmentStorage;
using Game::EnvironmentStorageProvider;

namespace {

constexpr const char* kDesertPath = "Chapter9/DesertStory/environment_storage.json";

}  // namespace

class EnvironmentStorageTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // Every whole-file write passes here once, just before its rename.
        Engine::Files::SetBeforeRenameHook([this](const std::filesystem::path&) { ++writes; });
    }
    void TearDown() override {
        // The hook holds this fixture's address, so it goes first; writes made during the base
        // teardown are not counted.
        Engine::Files::SetBeforeRenameHook(nullptr);
        GameStateTest::TearDown();
    }

    // Copies the entries in iteration order, so comparing two results checks order as well as
    // content, and a result outlives a temporary storage.
    static std::vector<std::pair<std::string, std::string>> Pairs(const EnvironmentStorage& storage) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& [key, value] : storage.Entries()) pairs.emplace_back(key, value);
        return pairs;
    }

    // Waits for the save writer, as the end of a frame and a moment later would.
    static void AfterTheFrame() { Engine::SaveWriter::Instance().Flush(); }

    std::atomic<int> writes{0};
};

TEST_F(EnvironmentStorageTest, AKeyNeverStoredReadsTheDefaultAndCreatesNoFile) {
    EnvironmentStorage storage(kDesertPath);
    EXPECT_EQ(storage.Get("DialPosition", "3"), "3");
    EXPECT_EQ(storage.Get("DialPosition"), std::nullopt);
    EXPECT_FALSE(storage.FileExists());
    EXPECT_FALSE(std::filesystem::exists(SavePath("Chapter9")));
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(storage.FileStoragePath(), kDesertPath);
}

TEST_F(EnvironmentStorageTest, AStoredEmptyTextIsToldApartFromNothing) {
    EnvironmentStorage storage(kDesertPath);
    storage.Set("Empty", "");
    EXPECT_EQ(storage.Get("Empty"), std::optional<std::string>(""));
    // The default stands in for a missing key only, so a stored empty text comes back as it is.
    EXPECT_EQ(storage.Get("Empty", "default"), "");
    // No flush comes first: a new storage has to see a value whose write may still be waiting.
    EnvironmentStorage reloaded(kDesertPath);
    EXPECT_EQ(reloaded.Get("Empty"), std::optional<std::string>(""));
}

TEST_F(EnvironmentStorageTest, ASecondValueReplacesTheFirstInItsPlaceAndEveryFrameThatSetsWritesOnce) {
    EnvironmentStorage storage(kDesertPath);
    storage.Set("Lever", "DOWN");
    AfterTheFrame();
    EXPECT_EQ(writes, 1);
    storage.Set("Scarab", "DONE");
    // Lever keeps the first place it got earlier, so the order stays Lever, Scarab; the two sets
    // raise the count from 1 to 2.
    storage.Set("Lever", "UP");
    AfterTheFrame();
    EXPECT_EQ(writes, 2) << "two sets in one frame write once";
    EXPECT_EQ(Pairs(storage), (std::vector<std::pair<std::string, std::string>>{{"Lever", "UP"}, {"Scarab", "DONE"}}));

    storage.Set("Lever", "UP");
    AfterTheFrame();
    EXPECT_EQ(writes, 3) << "the file is written even when the value did not change";

    EXPECT_EQ(SaveFileText(kDesertPath),
              "{\n  \"entries\": [\n    {\n      \"key\": \"Lever\",\n      \"value\": \"UP\"\n    },\n"
              "    {\n      \"key\": \"Scarab\",\n      \"value\": \"DONE\"\n    }\n  ]\n}");
    EnvironmentStorage reloaded(kDesertPath);
    EXPECT_EQ(Pairs(reloaded), Pairs(storage));
}

TEST_F(EnvironmentStorageTest, KeysCompareExactly) {
    EnvironmentStorage storage(kDesertPath);
    storage.Set("Door", "OPENED");
    EXPECT_EQ(storage.Get("door", "closed"), "closed");
    EXPECT_EQ(storage.Get("Door ", "closed"), "closed");
}

TEST_F(EnvironmentStorageTest, ArraysOfUnequalLengthAreRefusedWithTheLengths) {
    EnvironmentStorage storage(kDesertPath);
    // Two keys and one value: the whole call is refused, so not even the pair a, 1 is stored.
    storage.Set(std::vector<std::string>{"a", "b"}, std::vector<std::string>{"1"});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Something went wrong: keys length is 2 and values length is 1"));
    EXPECT_TRUE(storage.Entries().Empty());
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(storage.FileExists());
}

TEST_F(EnvironmentStorageTest, ArraysStorePairsInOrderAndWriteOnce) {
    EnvironmentStorage storage(kDesertPath);
    // Tile takes the first place with 1, Other follows, then the second Tile puts 2 in that first
    // place.
    storage.Set(std::vector<std::string>{"Tile", "Other", "Tile"}, std::vector<std::string>{"1", "x", "2"});
    EXPECT_EQ(storage.Get("Tile", ""), "2") << "a key repeated later in the arrays wins";
    EXPECT_EQ(Pairs(storage), (std::vector<std::pair<std::string, std::string>>{{"Tile", "2"}, {"Other", "x"}}));
    AfterTheFrame();
    EXPECT_EQ(writes, 1);

    EnvironmentStorage empty("Chapter7/HomeStory/environment_storage.json");
    empty.Set(std::vector<std::string>{}, std::vector<std::string>{});
    AfterTheFrame();
    EXPECT_EQ(writes, 2) << "two empty arrays still write";
    EXPECT_EQ(SaveFileText("Chapter7/HomeStory/environment_storage.json"), "{\n  \"entries\": []\n}");
}

TEST_F(EnvironmentStorageTest, ResetEmptiesAndDeletesTheFileUntilTheNextSet) {
    EnvironmentStorage storage(kDesertPath);
    storage.Set("Fuse", "DONE");
    // No flush comes before the count is taken, so a write still waiting from Set would raise it
    // if Reset let that write through.
    const int before = writes;
    storage.Reset();
    EXPECT_EQ(storage.Get("Fuse", "none"), "none");
    EXPECT_FALSE(storage.FileExists());
    EXPECT_EQ(writes, before) << "Reset writes nothing";
    storage.Reset();  // nothing there: harmless

    storage.Set("Other", "1");
    EXPECT_TRUE(storage.FileExists());
    EXPECT_EQ(Pairs(EnvironmentStorage(kDesertPath)), (std::vector<std::pair<std::string, std::string>>{{"Other", "1"}}));
}

TEST_F(EnvironmentStorageTest, ANonAsciiValueSurvivesARestartExactly) {
    // The literal is split after 9F because a hex escape takes in every hex digit that follows,
    // and the e of Straße is one.
    const std::string value = "Stra\xC3\x9F" "e \xC4\x83\xC8\x9B \xE2\x82\xAC";  // Straße ăț €
    {
        EnvironmentStorage storage(kDesertPath);
        storage.Set("Label \xC3\xA9", value);
    }
    const std::string text = SaveFileText(kDesertPath);
    for (unsigned char c : text) ASSERT_LT(c, 0x80);
    EXPECT_NE(text.find("\"Stra\\u00dfe \\u0103\\u021b \\u20ac\""), std::string::npos) << text;
    EXPECT_EQ(EnvironmentStorage(kDesertPath).Get("Label \xC3\xA9"), value);
}

TEST_F(EnvironmentStorageTest, DamagedFilesAreReadAsFarAsTheyGo) {
    // Three entries are skipped with one warning each: b has no value, the value of c is a number,
    // and the second a is a duplicate. On loading the first a wins, while Set lets the later value
    // win.
    WriteSaveFile(kDesertPath, R"({"entries": [
        {"key": "a", "value": "1"},
        {"key": "b"},
        {"key": "c", "value": 3},
        {"key": "a", "value": "second"},
        {"key": "d", "value": "4"}]})");
    EnvironmentStorage storage(kDesertPath);
    EXPECT_EQ(Pairs(storage), (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"d", "4"}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Two records with ID 'a'"));

    log.Clear();
    // The text ends in the middle of a key, so nothing can be read: the file is put aside as
    // .corrupt and its own path is left empty.
    WriteSaveFile(kDesertPath, R"({"entries": [{"key": "a", "val)");
    EnvironmentStorage cut(kDesertPath);
    EXPECT_TRUE(cut.Entries().Empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "environment_storage.json"));
    EXPECT_TRUE(std::filesystem::exists(SavePath(std::string(kDesertPath) + ".corrupt")));
    EXPECT_FALSE(cut.FileExists());
}

TEST_F(EnvironmentStorageTest, TheProviderSharesOneLoadedStoragePerStory) {
    WriteSaveFile(kDesertPath, R"({"entries": [{"key": "Scarab", "value": "DONE"}]})");
    // Writing the file by hand goes through the same hook, so the count starts again here.
    writes = 0;
    auto& provider = EnvironmentStorageProvider::Instance();
    EnvironmentStorage* desert = provider.GetStorage("Chapter9", "DesertStory");
    ASSERT_NE(desert, nullptr);
    EXPECT_EQ(desert->FileStoragePath(), kDesertPath);
    EXPECT_EQ(desert->Get("Scarab", ""), "DONE");
    EXPECT_EQ(provider.GetStorage("Chapter9", "DesertStory"), desert);

    for (const auto& path : Game::StoryResourceFolderManager::AllStoryPaths()) {
        auto* storage = provider.GetStorage(path.ChapterFolder, path.StoryFolder);
        ASSERT_NE(storage, nullptr);
        EXPECT_EQ(storage->FileStoragePath(),
                  path.ChapterFolder + "/" + path.StoryFolder + "/environment_storage.json");
    }
    // Chapter and story both exist, but not together; a pair is checked as a whole.
    EXPECT_EQ(provider.GetStorage("Chapter7", "DesertStory"), nullptr);
    EXPECT_EQ(provider.GetStorage("../..", "x"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is no story 'DesertStory' in chapter 'Chapter7'."));
    EXPECT_EQ(writes, 0) << "building the provider writes nothing";
}
