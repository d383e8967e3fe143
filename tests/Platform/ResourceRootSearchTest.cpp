/*
 * Checks how the game finds its data folder. Each case sets up to three inputs (a given root, an
 * environment root and the executable's folder), runs Find and expects either a root or an error
 * naming what was tried. A folder counts only if it holds Scenes/scenes.json, so the test first
 * builds a small tree of folders with and without that file.
 */
#include "Engine/Platform/Files.h"
#include "Engine/Platform/ResourceRootSearch.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// An input left empty is not passed to the search at all. An empty found means that the search
// must fail, and only then are the error texts compared.
struct SearchCase {
    const char* name;
    std::optional<fs::path> givenRoot;         // relative to the temporary folder
    std::optional<fs::path> environmentRoot;   // relative to the temporary folder
    std::optional<fs::path> executableFolder;  // relative to the temporary folder
    std::optional<fs::path> found;             // relative to the temporary folder
    std::vector<std::string> errorNames;       // texts the error holds
};

// The places the game is found in: an installed prefix, a build folder naming its checkout, a
// build folder whose checkout is gone, a folder given by hand, and a folder without data.
TEST(ResourceRootSearch, TakesTheGivenFolderElseTheInstalledDataElseTheBuildsCheckoutAndNamesWhereItLooked) {
    TempFolder folder;
    const fs::path& base = folder.path;
    for (const char* data : {"prefix/share/puzzle-adventure", "checkout", "given"}) {
        ASSERT_TRUE(Engine::Files::WriteAtomic(base / data / "Scenes" / "scenes.json", "{}"));
    }
    ASSERT_TRUE(Engine::Files::CreateDirectories(base / "prefix" / "bin"));
    // The Scenes folder is there but the file in it is not, which must not be enough.
    ASSERT_TRUE(Engine::Files::CreateDirectories(base / "empty" / "Scenes"));
    // The file ends with a line break, which has to be dropped before the text can serve as a
    // path.
    ASSERT_TRUE(Engine::Files::WriteAtomic(base / "build" / "checkout-folder.txt", (base / "checkout").string() + "\n"));
    // Names a folder that is never created, as after moving the checkout.
    ASSERT_TRUE(Engine::Files::WriteAtomic(base / "stale" / "checkout-folder.txt", (base / "moved").string() + "\n"));

    // A root that was asked for is final: if it has no data the search fails and does not fall
    // back to a lower source, even when that one would succeed.
    const std::vector<SearchCase> cases = {
        {"installed", {}, {}, "prefix/bin", "prefix/share/puzzle-adventure", {}},
        {"build folder", {}, {}, "build", "checkout", {}},
        {"--root over the installed data", "given", {}, "prefix/bin", "given", {}},
        {"GAME_ROOT over the installed data", {}, "given", "prefix/bin", "given", {}},
        {"--root over GAME_ROOT", "given", "empty", "build", "given", {}},
        {"--root without data, though installed data is there", "empty", "given", "prefix/bin", {}, {(base / "empty").string(), "--root"}},
        {"--root that does not exist", "nowhere", {}, "build", {}, {(base / "nowhere").string(), "--root"}},
        {"GAME_ROOT without data", {}, "empty", "build", {}, {(base / "empty").string(), "GAME_ROOT"}},
        {"build folder whose checkout moved", {}, {}, "stale", {}, 
         {"any of: ", (base / "share/puzzle-adventure").string() + " (installed beside the game)",
          (base / "moved").string() + " (the checkout"}},
        {"copied alone", {}, {}, "empty", {}, 
         {"any of: ", (base / "share/puzzle-adventure").string() + " (installed beside the game)"}},
        {"own folder unknown", {}, {}, {}, {}, {"its own folder is unknown", "--root"}},
    };
    for (const SearchCase& searchCase : cases) {
        SCOPED_TRACE(searchCase.name);
        Engine::ResourceRootSearch search;
        if (searchCase.givenRoot) search.givenRoot = base / *searchCase.givenRoot;
        if (searchCase.environmentRoot) search.environmentRoot = base / *searchCase.environmentRoot;
        // Joining an empty part ends the path with a separator, so the search gets the
        // executable's folder in that form.
        if (searchCase.executableFolder) search.executableFolder = base / *searchCase.executableFolder / "";
        // Relative to the executable's folder: from prefix/bin it leads to
        // prefix/share/puzzle-adventure, and from stale to share/puzzle-adventure directly under
        // the base.
        search.installedData = "../share/puzzle-adventure";
        const Engine::ResourceRootSearch::Result result = search.Find();
        if (searchCase.found) {
            ASSERT_TRUE(result.root.has_value()) << result.error;
            // Paths compare part by part, so the result must have its .. resolved to equal the
            // expected folder.
            EXPECT_EQ(*result.root, base / *searchCase.found);
            continue;
        }
        // The streamed text is evaluated only when the expectation fails, that is, when there is a
        // root to print.
        EXPECT_FALSE(result.root.has_value()) << result.root->string();
        EXPECT_NE(result.error.find("No game data (Scenes/scenes.json)"), std::string::npos) << result.error;
        for (const std::string& text : searchCase.errorNames) {
            EXPECT_NE(result.error.find(text), std::string::npos) << "lacks \"" << text << "\": " << result.error;
        }
    }
}

}  // namespace
