/*
 * Chooses the resource root by testing candidate folders for one known file. An explicitly named
 * folder is the sole candidate, so a mistyped one gives an error rather than silently running on
 * other data. Without one, the installed data and then the build folder's checkout are tried, and
 * the first that holds the file wins. The result carries either a root or a message fit to show
 * the user.
 */
#include "Engine/Platform/ResourceRootSearch.h"

#include <fmt/format.h>

#include <fstream>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

bool HoldsData(const fs::path& folder) {
    // The error code turns a missing or unreadable folder into a plain "no" instead of an
    // exception, so the search can go on.
    std::error_code error;
    return fs::is_regular_file(folder / ResourceRootSearch::DataFile, error);
}

// The checkout named in the build folder's file, when there is one.
std::optional<fs::path> CheckoutOfBuildFolder(const fs::path& executableFolder) {
    std::ifstream file(executableFolder / ResourceRootSearch::CheckoutFile);
    std::string line;
    if (!file || !std::getline(file, line)) return std::nullopt;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    // A file that is empty or blank on its first line names no checkout; otherwise the folder
    // would be an empty path, which resolves against the current folder.
    if (line.empty()) return std::nullopt;
    return fs::path(line);
}

ResourceRootSearch::Result Decide(const fs::path& folder, const char* origin) {
    if (HoldsData(folder)) return {folder, {}};
    return {std::nullopt, fmt::format("No game data ({}) in {}, the folder {}", ResourceRootSearch::DataFile,
                                      folder.string(), origin)};
}

}  // namespace

ResourceRootSearch::Result ResourceRootSearch::Find() const {
    if (givenRoot) return Decide(*givenRoot, "given with --root");
    if (environmentRoot) return Decide(*environmentRoot, "GAME_ROOT names");

    struct Place {
        fs::path folder;
        const char* what;
    };
    std::vector<Place> places;
    if (executableFolder) {
        // Normalizing is purely textual: "/opt/bin" with "../share/puzzle-adventure" becomes
        // "/opt/share/puzzle-adventure", which also reads better in the error.
        places.push_back({(*executableFolder / installedData).lexically_normal(), "installed beside the game"});
        if (auto checkout = CheckoutOfBuildFolder(*executableFolder)) {
            places.push_back({*checkout, "the checkout this build folder was made from"});
        }
    }
    std::string lookedIn;
    for (const Place& place : places) {
        if (HoldsData(place.folder)) return {place.folder, {}};
        lookedIn += fmt::format("{}{} ({})", lookedIn.empty() ? "" : ", ", place.folder.string(), place.what);
    }
    const std::string where = executableFolder ? "in any of: " + lookedIn : "beside the game: its own folder is unknown";
    return {std::nullopt, fmt::format("No game data ({}) {}. Give the folder that holds Data/, Scenes/ and Assets/ with "
                                      "--root <folder> or GAME_ROOT.",
                                      DataFile, where)};
}

}  // namespace Engine
