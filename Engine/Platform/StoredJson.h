#pragma once

#include "Engine/Platform/Json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Files the device writes and reads back (save files, the stored settings), which a crash, a
// full disk or an editing player may have damaged.
class StoredJson {
public:
    // The file as a JSON object within JsonText::StoredFileLimits; nothing when it is
    // unreadable, larger or deeper than the limits, not JSON, or not an object.
    static std::optional<Json> ReadObject(const std::filesystem::path& path);
    // The file's bytes within the size limit; nothing when it is unreadable or larger.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    // Text read from such a file as a JSON object within the limits, or nothing.
    static std::optional<Json> ParseObject(std::string_view text);
    // "<path>.corrupt", where a damaged file is kept for recovery.
    static std::filesystem::path AsidePath(const std::filesystem::path& path);
    // Moves a damaged file aside (replacing an older one) so the next write cannot destroy it.
    // False, with an error, when it cannot be moved.
    static bool MoveAside(const std::filesystem::path& path);
};

}  // namespace Engine
