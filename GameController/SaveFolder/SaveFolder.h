#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace Game {

// The files the game saves under the persistent data path, and the start-up tidying of them.
class SaveFolder {
public:
    // Every save file's full path: the four of each story, the chapter progress and the settings.
    static std::vector<std::filesystem::path> SaveFiles();
    // Removes the temporary files that saves cut short by a crash or a power cut left beside the
    // save files (Engine::Files::RemoveStaleTemporaries); nothing else in the folder is touched.
    static size_t RemoveStaleTemporaries();
};

}  // namespace Game
