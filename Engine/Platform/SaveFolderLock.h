#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// One copy of the game per save folder: a lock on the file "game.lock" in the folder, held for
// the life of the object (and let go by the system when the process ends, however it ends).
// Taking it also tells whether the folder can be written at all.
class SaveFolderLock {
public:
    static constexpr const char* FileName = "game.lock";

    enum class Outcome {
        // This process holds the folder.
        Held,
        // Another running copy of the game holds it.
        HeldElsewhere,
        // The folder cannot be made or written (Failure tells why); nothing can be saved there.
        Unwritable,
    };

    SaveFolderLock() = default;
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // Creates the folder when missing and takes the lock without waiting.
    Outcome Take(const std::filesystem::path& folder);
    const std::string& Failure() const { return failure; }

private:
    int descriptor = -1;
    std::string failure;
};

}  // namespace Engine
