#pragma once

#include <filesystem>

namespace Engine {

// The two roots the game reads and writes under.
class Paths {
public:
    // The writable per-user folder of save files and stored settings. Default: the
    // GAME_SAVE_DIR environment variable, else $XDG_DATA_HOME (or ~/.local/share)/PuzzleAdventure.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    // The folder that holds Data/, Scenes/ and Assets/. Default: the GAME_ROOT environment
    // variable, else the current folder; the game sets the one ResourceRootSearch finds.
    static const std::filesystem::path& ResourceRoot();
    static void SetResourceRoot(std::filesystem::path path);

    // Applies the command-line flags "--save-dir <folder>" and "--root <folder>" (also written
    // "--save-dir=<folder>"); other arguments are left to the caller.
    static void ApplyCommandLine(int argc, const char* const* argv);
};

}  // namespace Engine
