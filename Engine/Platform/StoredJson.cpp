/*
 * Reads JSON files that may be damaged and keeps a damaged one instead of losing it. ReadObject
 * joins ReadText, which applies the size limit, to ParseObject, which accepts only an object.
 * ReadRecovering runs a caller's reader on the file; if that yields nothing, MoveAside gives the
 * file a free name from AsidePath, and the same reader then tries the previous version. No state
 * is kept between calls.
 */
#include "Engine/Platform/StoredJson.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"

#include <cerrno>
#include <unistd.h>

namespace Engine {

std::optional<Json> StoredJson::ReadObject(const std::filesystem::path& path) {
    const auto text = ReadText(path);
    return text ? ParseObject(*text) : std::nullopt;
}

std::optional<std::string> StoredJson::ReadText(const std::filesystem::path& path) {
    return Files::Read(path, JsonText::StoredFileLimits.maxBytes);
}

std::optional<Json> StoredJson::ParseObject(std::string_view text) {
    auto json = JsonText::Parse(text, JsonText::StoredFileLimits);
    // Valid JSON of another kind, such as [1, 2] or 5, counts as unreadable too, so callers can
    // look up keys without checking the type.
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

std::filesystem::path StoredJson::AsidePath(const std::filesystem::path& path) {
    auto aside = path;
    aside += ".corrupt";
    // is_symlink looks at the name itself, so a link whose target is gone also counts as taken.
    // With ".corrupt" and ".corrupt.2" present the loop ends at ".corrupt.3".
    for (int number = 2; Files::Exists(aside) || std::filesystem::is_symlink(aside); ++number) {
        aside = path;
        aside += fmt::format(".corrupt.{}", number);
    }
    return aside;
}

std::optional<std::filesystem::path> StoredJson::MoveAside(const std::filesystem::path& path) {
    // A link fails rather than replace a file that took the name meanwhile.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto aside = AsidePath(path);
        // The link gives the same file a second name and the unlink drops the first, so no
        // contents are copied.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        // Another file took the name after AsidePath looked; the next round asks for a new one.
        // Any other error goes on to the rename.
        if (errno == EEXIST) continue;
        // A file system without hard links: AsidePath found the name free.
        if (Files::Rename(path, aside)) return aside;
        break;
    }
    Log::Error("File '{0}' could not be moved aside.", path.string());
    return std::nullopt;
}

StoredJson::Recovered StoredJson::ReadRecovering(const std::filesystem::path& path, const Reader& read, std::string_view what) {
    if (!Files::Exists(path)) return {};
    // Whatever `read` returns nothing for is treated as damaged and moved, so a reader must not
    // use nothing to mean a valid but empty file.
    if (auto json = read(path)) return {std::move(json), false};
    const auto aside = MoveAside(path);
    // When the move fails the damaged file is still at its old path, and the messages name that
    // path.
    const std::string keptAs = aside ? aside->string() : path.string();
    const auto previous = Files::PreviousVersionPath(path);
    if (Files::Exists(previous)) {
        if (auto json = read(previous)) {
            Log::Warning("{0} '{1}' cannot be parsed; it is moved aside as '{2}' and its last good copy '{3}' is read instead.",
                         what, path.string(), keptAs, previous.string());
            return {std::move(json), true};
        }
    }
    Log::Error("{0} '{1}' cannot be parsed; it is moved aside as '{2}' and read as empty.", what, path.string(), keptAs);
    return {};
}

}  // namespace Engine
