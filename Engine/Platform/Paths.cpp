#include "Engine/Platform/Paths.h"

#include <cstdlib>

namespace Engine {
namespace {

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

std::filesystem::path DefaultResourceRoot() {
    if (const char* root = std::getenv("GAME_ROOT"); root && *root) return root;
    return GAME_SOURCE_DIR;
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

}  // namespace Engine
