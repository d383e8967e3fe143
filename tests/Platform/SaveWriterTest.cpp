/*
 * Checks how SaveWriter gathers staged contents, takes them over at EndFrame and has them on disk
 * when Flush returns. Most tests follow that order: Stage, EndFrame, Flush, then a look at the
 * files. Writing goes on beside the test's own thread, so the Files hook that runs before a rename
 * is used both to count writes and to hold one still. The writer is a single shared instance,
 * which the fixture resets after each test.
 */
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/SaveWriter.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <mutex>

using Engine::Files;
using Engine::SaveWriter;

namespace {

class SaveWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEchoToStderr(false);
        // Counts writes under the final file name. The temporary's name is cut just after ".json":
        // for a name starting with "a.json" the find gives 1, plus 5 makes 6 characters, "a.json".
        Files::SetBeforeRenameHook([this](const std::filesystem::path& temporary) {
            std::lock_guard guard(mutex);
            ++writes[temporary.filename().string().substr(0, temporary.filename().string().find(".json") + 5)];
        });
    }
    void TearDown() override {
        // The writer is reset while the hook and the counters are still in place. The hook points
        // into this fixture, so it must be removed before the fixture is destroyed.
        SaveWriter::ResetInstance();
        Files::SetBeforeRenameHook(nullptr);
        Engine::Log::SetEchoToStderr(true);
    }

    int Writes(const std::string& name) {
        std::lock_guard guard(mutex);
        // A name that was never written gets a fresh entry of 0.
        return writes[name];
    }

    TempFolder folder;
    Engine::LogCapture log;
    // Guards writes, which the hook fills while the test may be reading it.
    std::mutex mutex;
    std::map<std::string, int> writes;
};

TEST_F(SaveWriterTest, ABurstOfChangesInOneFrameWritesEachFileOnceWithItsNewestContent) {
    SaveWriter& writer = SaveWriter::Instance();
    for (int change = 1; change <= 50; ++change) {
        writer.Stage(folder.path / "a.json", "a" + std::to_string(change));
        writer.Stage(folder.path / "Chapter7" / "b.json", "b" + std::to_string(change));
    }
    writer.EndFrame();
    // The counts and files are settled only after Flush; looking right after EndFrame would race
    // with the writing.
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(Writes("a.json"), 1);
    EXPECT_EQ(Writes("b.json"), 1);
    EXPECT_EQ(folder.Read("a.json"), "a50");
    EXPECT_EQ(folder.Read("Chapter7/b.json"), "b50");

    writer.EndFrame();
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(Writes("a.json"), 1) << "a frame that changed nothing writes nothing";
}

TEST_F(SaveWriterTest, AFileStagedToBeMadeAtTheFrameEndIsMadeOnceAndSettledWhenItsOwnerGoes) {
    SaveWriter& writer = SaveWriter::Instance();
    int made = 0;
    // The producer captures this by reference, so it must outlive the loop. It is 51 once the loop
    // has ended, which is why the file holds "a51": the producer runs at the frame end, not when
    // staged.
    int value = 0;
    for (value = 1; value <= 50; ++value) {
        writer.Stage(folder.path / "a.json", SaveWriter::Producer([&] {
                         ++made;
                         return "a" + std::to_string(value);
                     }));
    }
    EXPECT_EQ(made, 0) << "nothing is made before the frame ends";
    writer.EndFrame();
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(folder.Read("a.json"), "a51");

    {
        std::string owned = "kept";
        writer.Stage(folder.path / "b.json", SaveWriter::Producer([&owned] { return owned; }));
        // The string dies at the closing brace, before EndFrame. Settle has to take the text from
        // the producer now, or the producer would later read a destroyed string.
        writer.Settle(folder.path / "b.json");
    }
    writer.EndFrame();
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(folder.Read("b.json"), "kept");
}

TEST_F(SaveWriterTest, AChangeMadeWhileTheFileIsBeingWrittenIsWrittenNext) {
    // Two signals keep the threads in step: writing tells the test that the first write has
    // reached its rename, and release lets that write go on.
    std::promise<void> writing;
    std::promise<void> release;
    auto released = release.get_future().share();
    bool first = true;
    // This replaces the fixture's counting hook. Only the first write may stop here: a second
    // set_value on the same promise would throw.
    Files::SetBeforeRenameHook([&](const std::filesystem::path&) {
        if (!std::exchange(first, false)) return;
        writing.set_value();
        released.wait();
    });
    SaveWriter& writer = SaveWriter::Instance();
    writer.Stage(folder.path / "a.json", "old");
    writer.EndFrame();
    writing.get_future().wait();
    // The first write is held just before its rename, so this change arrives while "old" is still
    // on its way to disk.
    writer.Stage(folder.path / "a.json", "new");
    writer.EndFrame();
    release.set_value();
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(folder.Read("a.json"), "new");
    // The backup shows that both saves were carried out in order: "old" was finished first, then
    // replaced by "new".
    EXPECT_EQ(folder.Read("a.json.bak"), "old");
}

TEST_F(SaveWriterTest, AFailedSaveIsReportedAndTriedAgainAtTheNextSave) {
    SaveWriter& writer = SaveWriter::Instance();
    // A plain file takes the name of the folder that the save needs, so a.json cannot be created
    // under it.
    ASSERT_TRUE(Files::WriteAtomic(folder.path / "Chapter7", "a file where the folder should be"));
    const uint64_t before = writer.ProblemVersion();
    writer.Stage(folder.path / "Chapter7" / "a.json", "progress");
    writer.EndFrame();
    EXPECT_FALSE(writer.Flush());
    const auto problem = writer.Problem();
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->path, folder.path / "Chapter7" / "a.json");
    // The first letter is left out so that "Not a directory" and "not a directory" both match.
    EXPECT_NE(problem->reason.find("ot a directory"), std::string::npos) << problem->reason;
    EXPECT_NE(writer.ProblemVersion(), before);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, problem->reason));

    // The player frees the way; the next save, of any file, writes the one that failed too.
    ASSERT_TRUE(Files::Delete(folder.path / "Chapter7"));
    writer.Stage(folder.path / "b.json", "other");
    writer.EndFrame();
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(folder.Read("Chapter7/a.json"), "progress");
    EXPECT_FALSE(writer.Problem().has_value());
}

TEST_F(SaveWriterTest, ReadingAFileWaitsForItsSaveAndADiscardedSaveIsNeverWritten) {
    SaveWriter& writer = SaveWriter::Instance();
    writer.Stage(folder.path / "a.json", "staged, not yet handed over");
    // Neither EndFrame nor Flush has run, so Exists and Read give the right answer only if Files
    // itself takes the staged save into account.
    EXPECT_TRUE(Files::Exists(folder.path / "a.json"));
    EXPECT_EQ(Files::Read(folder.path / "a.json"), "staged, not yet handed over");

    writer.Stage(folder.path / "b.json", "dropped");
    writer.Discard(folder.path / "b.json");
    writer.EndFrame();
    ASSERT_TRUE(writer.Flush());
    EXPECT_FALSE(Files::Exists(folder.path / "b.json"));
}

}  // namespace
