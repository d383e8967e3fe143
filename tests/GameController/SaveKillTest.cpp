#include "GameStateTestSupport.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Json.h"
#include "Engine/Platform/SaveWriter.h"
#include "Engine/Platform/StoredSettings.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorageProvider.h"
#include "GameController/Generics/JsonFiles.h"
#include "GameController/SaveFolder/SaveFolder.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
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

// A writer in a child process tells its parent through a pipe each round it has on disk.
class RoundPipe {
public:
    RoundPipe() { EXPECT_EQ(::pipe(ends), 0); }
    ~RoundPipe() {
        for (int end : ends) {
            if (end >= 0) ::close(end);
        }
    }
    // In the child.
    void Report(int round) const { (void)!::write(ends[1], &round, sizeof round); }
    // In the parent: the first round the child reports, waiting as long as it takes.
    int WaitForFirst() {
        ::close(std::exchange(ends[1], -1));
        int round = -1;
        EXPECT_EQ(::read(ends[0], &round, sizeof round), static_cast<ssize_t>(sizeof round));
        return round;
    }
    // In the parent, once the child is gone: the last round it reported.
    int Last(int fromFirst) const {
        int round = fromFirst;
        for (int next = 0; ::read(ends[0], &next, sizeof next) == static_cast<ssize_t>(sizeof next);) round = next;
        return round;
    }

private:
    int ends[2] = {-1, -1};
};

class SaveKillTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // A child process starts its own save writer: a thread does not cross a fork.
        Engine::SaveWriter::ResetInstance();
    }

    // Runs `writeForever` in a child, kills it at a random moment after its first complete round,
    // and returns the last round it reported complete; `check` then looks at the files.
    template <typename Writer>
    int KillDuringWrites(std::mt19937& random, Writer writeForever) {
        RoundPipe rounds;
        const pid_t child = ::fork();
        EXPECT_NE(child, -1);
        if (child == 0) {
            writeForever(rounds);
            ::_exit(0);
        }
        const int first = rounds.WaitForFirst();
        EXPECT_GE(first, 0) << "the writer died before its first round";
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 5'000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";
        return rounds.Last(first);
    }

    // Whether the file is absent or holds one whole save; names the fault otherwise.
    std::string Fault(const std::filesystem::path& path) const {
        if (!std::filesystem::exists(path)) return "";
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
    for (int kill = 0; kill < 100; ++kill) {
        KillDuringWrites(random, [](const RoundPipe& rounds) {
            for (int n = 0;; ++n) {
                for (const auto& file : kSaveFiles) Game::SaveFile::Write(file, Save(n));
                Engine::StoredSettings::Instance().SetInt("LAST_SEEN_HINT_TIMESTAMP", n);
                Engine::SaveWriter::Instance().Flush();
                rounds.Report(n);
            }
        });
        for (const auto& file : kSaveFiles) {
            ASSERT_EQ(Fault(SavePath(file)), "") << "kill " << kill;
            ASSERT_EQ(Fault(Engine::Files::PreviousVersionPath(SavePath(file))), "") << "kill " << kill;
        }
        ASSERT_EQ(Fault(SavePath("settings.json")), "") << "kill " << kill;
    }
    for (const auto& file : kSaveFiles) EXPECT_TRUE(Engine::Files::Exists(SavePath(file))) << file;

    // The next start: what the game does first with its save folder.
    Game::SaveFolder::RemoveStaleTemporaries();
    EXPECT_EQ(TemporaryCount(), 0u);
    for (const auto& file : kSaveFiles) EXPECT_EQ(Fault(SavePath(file)), "");
}

// The game in a child sets a burst of values in each of two stories every frame, all to the
// burst's number; a kill at any moment leaves each storage file whole, holding one burst entire:
// the last one on disk before the kill or the one after it.
TEST_F(SaveKillTest, AGameKilledDuringBurstsOfStoredValuesLeavesEachFileWholeBeforeOrAfterABurst) {
    const std::vector<std::string> stories[] = {{"Chapter7", "HomeStory"}, {"Chapter9", "DesertStory"}};
    constexpr int kKeys = 30;
    std::mt19937 random(11);
    for (int kill = 0; kill < 60; ++kill) {
        const int lastOnDisk = KillDuringWrites(random, [&](const RoundPipe& rounds) {
            auto& provider = Game::EnvironmentStorageProvider::Instance();
            for (int burst = 0;; ++burst) {
                for (const auto& story : stories) {
                    Game::EnvironmentStorage* storage = provider.GetStorage(story[0], story[1]);
                    for (int key = 0; key < kKeys; ++key) storage->Set("Key" + std::to_string(key), std::to_string(burst));
                }
                // The end of the frame; every few frames the game also waits, as on leaving.
                Engine::SaveWriter::Instance().EndFrame();
                if (burst % 4 == 3) {
                    Engine::SaveWriter::Instance().Flush();
                    rounds.Report(burst);
                }
            }
        });
        for (const auto& story : stories) {
            const auto path = SavePath(story[0] + "/" + story[1] + "/environment_storage.json");
            const auto text = Engine::Files::Read(path);
            ASSERT_TRUE(text.has_value()) << path;
            const auto json = Engine::JsonText::Parse(*text);
            ASSERT_TRUE(json && json->contains("entries")) << "kill " << kill << ", cut: " << *text;
            const auto& entries = (*json)["entries"];
            ASSERT_EQ(entries.size(), static_cast<size_t>(kKeys)) << *text;
            const std::string burst = entries[0]["value"];
            for (const auto& entry : entries) ASSERT_EQ(entry["value"], burst) << "kill " << kill << ", mixed: " << *text;
            EXPECT_GE(std::stoi(burst), lastOnDisk) << "a burst already on disk was lost";
        }
        // The next start of the killed game.
        Game::SaveFolder::RemoveStaleTemporaries();
    }
    EXPECT_EQ(TemporaryCount(), 0u);
}

}  // namespace
