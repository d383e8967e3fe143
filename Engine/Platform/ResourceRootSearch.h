#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Finds the folder that holds Data/, Scenes/ and Assets/. A folder given with --root, else one
// named by GAME_ROOT, is taken or refused on its own. Otherwise the places are tried in order:
// the data installed relative to the executable (bin/../share/puzzle-adventure), then the
// checkout that a build folder names in a file beside the executable it built.
struct ResourceRootSearch {
    // The file every data folder holds.
    static constexpr const char* DataFile = "Scenes/scenes.json";
    // Written by the build beside the game executable: the checkout's folder, on one line.
    static constexpr const char* CheckoutFile = "checkout-folder.txt";

    std::optional<std::filesystem::path> givenRoot;         // --root
    std::optional<std::filesystem::path> environmentRoot;   // GAME_ROOT
    std::optional<std::filesystem::path> executableFolder;  // nothing when the system cannot tell
    std::filesystem::path installedData;                    // relative to the executable's folder

    struct Result {
        std::optional<std::filesystem::path> root;
        std::string error;  // without a root: every place looked in
    };
    Result Find() const;
};

}  // namespace Engine
