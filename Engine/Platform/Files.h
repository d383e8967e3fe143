#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file access. Nothing here throws; failures are logged and reported by the result.
class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Writes the whole file atomically: a temporary file in the same folder is written,
    // flushed and renamed over the target, so a crash leaves either the old or the new file.
    // Creates the containing folders when missing.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view content);
    static bool Delete(const std::filesystem::path& path);
    static bool CreateDirectories(const std::filesystem::path& path);
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    // Test seam: called by WriteAtomic once the temporary file is written and flushed, just
    // before it is renamed over the target, so a test can end the process there. Empty: none.
    using BeforeRenameHook = std::function<void(const std::filesystem::path& temporary)>;
    static void SetBeforeRenameHook(BeforeRenameHook hook);
};

}  // namespace Engine
