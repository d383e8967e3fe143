/*
 * Checks the file operations that saves depend on, using real files in a temporary folder made for
 * each test. An atomic write puts the whole content in a temporary file beside the target and then
 * renames it into place, so the tests look at the target, the leftover temporaries and the logged
 * errors after success, failure and a kill in between. Tests that expect errors silence the echo
 * to stderr while they run and read the log through a capture.
 */
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

using Engine::Files;

namespace {

// Looks at the direct entries of the folder only, so a caller must pass the folder that holds the
// target. It throws if the folder does not exist.
std::vector<std::filesystem::path> TemporaryFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp") found.push_back(entry.path());
    }
    return found;
}

}  // namespace

TEST(Files, AtomicWriteCreatesFoldersReplacesWholeAndLeavesNoTemporary) {
    TempFolder folder;
    const auto target = folder.path / "Chapter7" / "HomeStory" / "file.json";
    EXPECT_FALSE(Files::Exists(target));
    EXPECT_FALSE(Files::Read(target).has_value());

    ASSERT_TRUE(Files::WriteAtomic(target, "a long first content"));
    // The second content is shorter than the first, so writing over the old bytes in place would
    // leave a tail of the long text behind.
    ASSERT_TRUE(Files::WriteAtomic(target, "short"));
    EXPECT_EQ(Files::Read(target), "short");
    EXPECT_TRUE(TemporaryFiles(target.parent_path()).empty());

    EXPECT_TRUE(Files::Delete(target));
    EXPECT_FALSE(Files::Exists(target));
    EXPECT_TRUE(Files::Delete(target)) << "deleting a missing file is not a failure";
}

TEST(Files, ExistsIsFalseForAFolder) {
    TempFolder folder;
    ASSERT_TRUE(Files::CreateDirectories(folder.path / "a" / "b"));
    // The path exists on disk, yet Exists answers for files only; a caller can't use it to test
    // for a folder.
    EXPECT_FALSE(Files::Exists(folder.path / "a" / "b"));
}

TEST(Files, FailedWriteReportsFailureAndKeepsTheOldFile) {
    TempFolder folder;
    Engine::Log::SetEchoToStderr(false);
    Engine::LogCapture log;
    const auto target = folder.path / "file.json";
    ASSERT_TRUE(Files::WriteAtomic(target, "old"));
    // A folder that is a file cannot hold the target.
    EXPECT_FALSE(Files::WriteAtomic(target / "inner.json", "new"));
    // The failed write tried to use this file as a folder, and its content must come through
    // untouched.
    EXPECT_EQ(folder.Read("file.json"), "old");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    Engine::Log::SetEchoToStderr(true);
}

TEST(Files, KillBetweenWriteAndRenameLeavesTheOldFileWhole) {
    TempFolder folder;
    const auto target = folder.path / "player_progress.json";
    const std::string oldContent = "{\n  \"reached\": [\"one\", \"two\"]\n}";
    ASSERT_TRUE(Files::WriteAtomic(target, oldContent));

    // The statement runs in a child process, so both the hook and the kill stay there. The
    // parent's hook is never set, which is why its later write can complete.
    EXPECT_EXIT(
        {
            Files::SetBeforeRenameHook([](const std::filesystem::path&) { ::kill(::getpid(), SIGKILL); });
            Files::WriteAtomic(target, "{\n  \"reached\": [\"one\", \"two\", \"three\"]\n}");
        },
        ::testing::KilledBySignal(SIGKILL), "");

    // The rename is the only step that touches the target, so a death before it leaves the old
    // content in full.
    EXPECT_EQ(Files::Read(target), oldContent);
    const auto leftovers = TemporaryFiles(folder.path);
    ASSERT_EQ(leftovers.size(), 1u) << "the killed write left its temporary file";
    // The hook runs after the data is written: the temporary already holds the complete new text,
    // not a part of it.
    EXPECT_EQ(Files::Read(leftovers[0]), "{\n  \"reached\": [\"one\", \"two\", \"three\"]\n}");

    // The next write goes through as usual.
    ASSERT_TRUE(Files::WriteAtomic(target, "{}"));
    EXPECT_EQ(Files::Read(target), "{}");
}

TEST(Files, RenameMovesAndReportsAMissingSource) {
    TempFolder folder;
    ASSERT_TRUE(Files::WriteAtomic(folder.path / "a", "x"));
    EXPECT_TRUE(Files::Rename(folder.path / "a", folder.path / "b"));
    EXPECT_EQ(folder.Read("b"), "x");
    EXPECT_FALSE(Files::Exists(folder.path / "a"));
    // The source was moved away above, so this second rename has nothing to move and must return
    // false.
    EXPECT_FALSE(Files::Rename(folder.path / "a", folder.path / "c"));
}

TEST(Files, AWriteThatCannotRenameRemovesItsTemporaryFile) {
    TempFolder folder;
    Engine::Log::SetEchoToStderr(false);
    Engine::LogCapture log;
    // A folder with content where the file should go: the temporary is written, the rename fails.
    ASSERT_TRUE(Files::WriteAtomic(folder.path / "save.json" / "inside", "x"));
    // A file can't be renamed over a folder that is not empty, so the write gets as far as its
    // last step and then has to clean up.
    EXPECT_FALSE(Files::WriteAtomic(folder.path / "save.json", "new"));
    EXPECT_TRUE(TemporaryFiles(folder.path).empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    Engine::Log::SetEchoToStderr(true);
}

TEST(Files, OnlyTheTemporariesOfTheGivenFilesAreRemovedAndOnlyBesideThem) {
    TempFolder folder;
    const std::vector<std::filesystem::path> targets = {folder.path / "settings.json",
                                                        folder.path / "Chapter7" / "HomeStory" / "inventory.json"};
    // Names that count as stale are a target's name, or that name with .bak, followed by a dot,
    // exactly 16 lowercase hex digits and .tmp.
    const std::vector<std::string> stale = {"settings.json.00000000000001f3.tmp", "settings.json.bak.0123456789abcdef.tmp",
                                            "Chapter7/HomeStory/inventory.json.0123456789abcdef.tmp"};
    // Each name misses the pattern or the place in one way: 4 or 17 digits instead of 16,
    // uppercase digits, another ending, an unlisted file name, or a folder above or below the
    // target's own.
    const std::vector<std::string> kept = {
        "inventory.json.0123456789abcdef.tmp",             // a save file's name, but not in the folder the game writes it in
        "notes.cafe.tmp", "notes.json.0123456789abcdef.tmp",  // not the game's files
        "settings.json.1f3a.tmp", "settings.json.0123456789abcdef0.tmp", "settings.json.0123456789ABCDEF.tmp",
        "Chapter7/HomeStory/inventory.json.corrupt", "Chapter7/HomeStory/Deeper/inventory.json.0123456789abcdef.tmp"};
    for (const auto& name : stale) ASSERT_TRUE(Files::WriteAtomic(folder.path / name, "cut"));
    for (const auto& name : kept) ASSERT_TRUE(Files::WriteAtomic(folder.path / name, "keep"));

    // The return value is the number of files removed, here three.
    EXPECT_EQ(Files::RemoveStaleTemporaries(targets), stale.size());
    for (const auto& name : stale) EXPECT_FALSE(Files::Exists(folder.path / name)) << name;
    for (const auto& name : kept) EXPECT_EQ(folder.Read(name), "keep") << name;
    // A target whose folder does not exist yet, as on a first start, counts as nothing to remove.
    EXPECT_EQ(Files::RemoveStaleTemporaries({folder.path / "missing" / "settings.json"}), 0u);
}

TEST(Files, AWriteKeepingThePreviousVersionLeavesTheOldFileAsBak) {
    TempFolder folder;
    const auto target = folder.path / "Chapter7" / "HomeStory" / "inventory.json";
    std::string failure;
    ASSERT_TRUE(Files::WriteAtomicKeepingPrevious(target, "first", failure));
    EXPECT_FALSE(Files::Exists(Files::PreviousVersionPath(target))) << "nothing came before the first version";
    ASSERT_TRUE(Files::WriteAtomicKeepingPrevious(target, "second", failure));
    ASSERT_TRUE(Files::WriteAtomicKeepingPrevious(target, "third", failure));
    EXPECT_EQ(Files::Read(target), "third");
    // Only one earlier version is kept: the third write replaces the .bak holding the first
    // content with the second.
    EXPECT_EQ(Files::Read(Files::PreviousVersionPath(target)), "second");
    EXPECT_TRUE(TemporaryFiles(target.parent_path()).empty());

    // A kill just before the new version takes its place: both files are whole.
    EXPECT_EXIT(
        {
            Files::SetBeforeRenameHook([](const std::filesystem::path&) { ::kill(::getpid(), SIGKILL); });
            std::string ignored;
            Files::WriteAtomicKeepingPrevious(target, "fourth", ignored);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Files::Read(target), "third");
    // The .bak held the second content before this write. It is brought up to the current version
    // before the hook runs, while the target stays in place, so at no point here is the target
    // missing.
    EXPECT_EQ(Files::Read(Files::PreviousVersionPath(target)), "third");
}

TEST(Files, AFailedWriteTellsWhy) {
    TempFolder folder;
    Engine::Log::SetEchoToStderr(false);
    Engine::LogCapture log;
    // With a plain file at this path, the folder needed by the next write can't be created.
    ASSERT_TRUE(Files::WriteAtomic(folder.path / "save", "a file where a folder should be"));
    std::string failure;
    EXPECT_FALSE(Files::WriteAtomicKeepingPrevious(folder.path / "save" / "inventory.json", "x", failure));
    // The first letter is left out so that both spellings, with a capital and a small n, match the
    // system's message.
    EXPECT_NE(failure.find("ot a directory"), std::string::npos) << failure;
    // The text handed to the caller also appears in the log, so the two reports can be matched.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, failure));
    Engine::Log::SetEchoToStderr(true);
}

TEST(Files, ReadWithABoundRefusesALargerFile) {
    TempFolder folder;
    Engine::Log::SetEchoToStderr(false);
    Engine::LogCapture log;
    ASSERT_TRUE(Files::WriteAtomic(folder.path / "big", std::string(100, 'a')));
    // The bound is inclusive: 100 bytes pass a bound of 100.
    EXPECT_EQ(Files::Read(folder.path / "big", 100)->size(), 100u);
    // One byte over the bound gives no value at all, rather than the first 99 bytes.
    EXPECT_FALSE(Files::Read(folder.path / "big", 99).has_value());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "big"));
    Engine::Log::SetEchoToStderr(true);
}
