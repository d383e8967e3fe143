#include "GameStateTestSupport.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Json.h"
#include "Engine/Platform/StoredSettings.h"
#include "GameController/Generics/JsonFiles.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::vector<std::string> kSaveFiles = {"Chapter7/HomeStory/player_progress.json", "Chapter7/HomeStory/inventory.json",
                                             "chapter_progress.json"};

// Save number n: a list of n % 40 + 1 records and its own length, so a cut or mixed file shows.
Engine::Json Save(int n) {
    Engine::Json records = Engine::Json::array();
    const int count = n % 40 + 1;
    for (int i = 0; i < count; ++i) records.push_back({{"name", "checkpoint_" + std::to_string(n) + "_" + std::to_string(i)}});
    return {{"reached", records}, {"count", count}};
}

[[noreturn]] void WriteSavesForever() {
    for (int n = 0;; ++n) {
        for (const auto& file : kSaveFiles) Game::SaveFile::Write(file, Save(n));
        Engine::StoredSettings::Instance().SetInt("LAST_SEEN_HINT_TIMESTAMP", n);
    }
}

class SaveKillTest : public GameStateTest {
protected:
    // Whether the file is absent or holds one whole save; names the fault otherwise.
    std::string Fault(const std::filesystem::path& path) const {
        if (!Engine::Files::Exists(path)) return "";
        const auto text = Engine::Files::Read(path);
        const auto json = text ? Engine::JsonText::Parse(*text) : std::nullopt;
        if (!json || !json->is_object()) return path.string() + " is cut: " + text.value_or("");
        if (path.filename() == "settings.json") return "";
        if (!json->contains("reached") || !json->contains("count") || (*json)["reached"].size() != (*json)["count"])
            return path.string() + " is mixed: " + *text;
        return "";
    }

    size_t TemporaryCount() const {
        size_t count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(saveFolder)) {
            if (entry.path().extension() == ".tmp") ++count;
        }
        return count;
    }
};

TEST_F(SaveKillTest, AWriterKilledDuringSavesLeavesEveryFileWholeAndTheNextStartRemovesTheTemporaries) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> microseconds(200, 15'000);
    constexpr int kKills = 100;
    for (int round = 0; round < kKills; ++round) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) WriteSavesForever();
        ::usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own in round " << round;

        for (const auto& file : kSaveFiles) ASSERT_EQ(Fault(SavePath(file)), "") << "round " << round;
        ASSERT_EQ(Fault(SavePath("settings.json")), "") << "round " << round;
    }
    for (const auto& file : kSaveFiles) EXPECT_TRUE(Engine::Files::Exists(SavePath(file))) << file;

    // The next start: what the game does first with its save folder.
    Engine::Files::RemoveStaleTemporaries(saveFolder);
    EXPECT_EQ(TemporaryCount(), 0u);
    for (const auto& file : kSaveFiles) EXPECT_EQ(Fault(SavePath(file)), "");
}

}  // namespace
