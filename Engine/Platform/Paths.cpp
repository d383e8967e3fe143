/*
 * Two process-wide folders, one for saved data and one for resources, are each worked out from the
 * environment on first access and then kept in a function-local static. The setters overwrite
 * those statics, and the getters return references to them, so a reference kept by a caller shows
 * a later change. ApplyCommandLine goes through the same setters, so its flags win over the
 * environment.
 */
#include "Engine/Platform/Paths.h"

#include <cstdlib>
#include <string_view>

namespace Engine {
namespace {

// An environment variable that is set but empty counts as unset. GAME_SAVE_DIR is used exactly as
// given, while the other choices get a PuzzleAdventure subfolder.
std::filesystem::path DefaultPersistentDataPath() {
    if (const char* dir = std::getenv("GAME_SAVE_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "PuzzleAdventure";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "PuzzleAdventure";
    }
    return std::filesystem::temp_directory_path() / "PuzzleAdventure";
}

// The game sets the root it finds (ResourceRootSearch) before it reads anything; tools and
// tests set their own.
std::filesystem::path DefaultResourceRoot() {
    if (const char* root = std::getenv("GAME_ROOT"); root && *root) return root;
    // With an error code, current_path gives an empty path on failure instead of throwing.
    std::error_code noFolder;
    return std::filesystem::current_path(noFolder);
}

std::filesystem::path& PersistentSlot() {
    static std::filesystem::path path = DefaultPersistentDataPath();
    return path;
}

std::filesystem::path& ResourceSlot() {
    static std::filesystem::path path = DefaultResourceRoot();
    return path;
}

}  // namespace

const std::filesystem::path& Paths::PersistentDataPath() { return PersistentSlot(); }
void Paths::SetPersistentDataPath(std::filesystem::path path) { PersistentSlot() = std::move(path); }
const std::filesystem::path& Paths::ResourceRoot() { return ResourceSlot(); }
void Paths::SetResourceRoot(std::filesystem::path path) { ResourceSlot() = std::move(path); }

void Paths::ApplyCommandLine(int argc, const char* const* argv) {
    const auto apply = [](std::string_view flag, std::string_view value) {
        if (value.empty()) return;
        if (flag == "--save-dir") SetPersistentDataPath(std::filesystem::path(value));
        if (flag == "--root") SetResourceRoot(std::filesystem::path(value));
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        for (std::string_view flag : {std::string_view("--save-dir"), std::string_view("--root")}) {
            if (argument == flag && i + 1 < argc) {
                // Stepping i past the value keeps it from being read as a flag itself.
                apply(flag, argv[++i]);
                break;
            }
            // The strict size test keeps the index of '=' in range. "--rootdir=x" is not taken for
            // "--root", because 'd' follows the flag.
            if (argument.size() > flag.size() && argument.substr(0, flag.size()) == flag &&
                argument[flag.size()] == '=') {
                apply(flag, argument.substr(flag.size() + 1));
                break;
            }
        }
    }
}

}  // namespace Engine
