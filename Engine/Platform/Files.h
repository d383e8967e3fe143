#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Whole-file access. Nothing here throws; failures are logged and reported by the result.
class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // The same, refusing (nothing, with an error) a file larger than maxBytes without reading it.
    static std::optional<std::string> Read(const std::filesystem::path& path, size_t maxBytes);
    // Writes the whole file atomically: a temporary file "<name>.<16 hex digits>.tmp" in the same
    // folder is written, flushed and renamed over the target, and the folder is flushed, so a
    // crash or a power cut leaves either the old or the new file. Creates (and flushes) missing
    // folders. A failed write removes its temporary file.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view content);
    // The same for a save file, keeping the version it replaces as "<name>.bak" (a hard link, so
    // no copy is written). On failure, `failure` tells why ("No space left on device").
    static bool WriteAtomicKeepingPrevious(const std::filesystem::path& path, std::string_view content,
                                           std::string& failure);
    // "<path>.bak", the previous version WriteAtomicKeepingPrevious keeps.
    static std::filesystem::path PreviousVersionPath(const std::filesystem::path& path);
    // Whether `candidate` is a temporary file a write of `target` (or of its previous version)
    // makes: "<target name>[.bak].<16 hex digits>.tmp" in the target's folder.
    static bool IsTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& target);
    // Removes the temporary files that writes cut short by a crash left beside the given files;
    // nothing else is touched, and no other folder is looked into. Returns how many were removed.
    static size_t RemoveStaleTemporaries(const std::vector<std::filesystem::path>& targets);
    static bool Delete(const std::filesystem::path& path);
    static bool CreateDirectories(const std::filesystem::path& path);
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    // Test seam: called by WriteAtomic once the temporary file is written and flushed, just
    // before it is renamed over the target, so a test can end the process there. Empty: none.
    using BeforeRenameHook = std::function<void(const std::filesystem::path& temporary)>;
    static void SetBeforeRenameHook(BeforeRenameHook hook);
    // Test seam: off, writes are still atomic for a crash of the process but are not pushed to
    // the disk (no fsync), for fuzzing that writes thousands of saves a second. On by default.
    static void SetSyncToDisk(bool sync);
};

}  // namespace Engine
