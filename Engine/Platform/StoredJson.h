#pragma once

#include "Engine/Platform/Json.h"

#include <filesystem>
#include <functional>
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
    // Where a damaged file is kept for recovery: "<path>.corrupt", or when that is taken
    // "<path>.corrupt.2", "<path>.corrupt.3" and so on, so no damaged file replaces another.
    static std::filesystem::path AsidePath(const std::filesystem::path& path);
    // Moves a damaged file aside under AsidePath's name, so the next write cannot destroy it.
    // The name it got; nothing, with an error, when it cannot be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

    // Reads one file of the game's own: the object `read` makes of it, or nothing when it is damaged.
    using Reader = std::function<std::optional<Json>(const std::filesystem::path&)>;
    struct Recovered {
        // Nothing when the file does not exist, or when it and its last good copy are damaged.
        std::optional<Json> json;
        // Read from the last good copy: the caller writes it back.
        bool fromPreviousVersion = false;
    };
    // A file that does not exist reads as nothing. A damaged one is moved aside (MoveAside) and
    // its last good copy ("<path>.bak", Files::WriteAtomicKeepingPrevious) is read instead, with
    // a warning; without a readable copy it reads as nothing, with an error. `what` names the
    // file in the messages ("Save file", "Stored settings").
    static Recovered ReadRecovering(const std::filesystem::path& path, const Reader& read, std::string_view what);
};

}  // namespace Engine
