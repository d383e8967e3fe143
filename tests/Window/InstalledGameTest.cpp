#include "tests/Window/WindowTestSupport.h"

#include <unistd.h>

namespace WindowTests {
namespace {

namespace fs = std::filesystem;

ProcessResult RunWithoutGameRoot(const fs::path& game, const fs::path& saveFolder, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {game.string(), "--save", saveFolder.string()});
    return RunProcess(arguments, {{"GAME_ROOT", std::nullopt}});
}

// The game is installed into a temporary prefix, which is then moved, so that only a game that
// finds its data relative to its own folder can start.
TEST(InstalledGame, StartsIntoARoomFromItsOwnDataAndNamesWhereItLookedWhenThereIsNone) {
    struct Folder {
        const fs::path path = fs::temp_directory_path() / ("installed-game-test-" + std::to_string(::getpid()));
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } folder;
    const fs::path save = folder.path / "save";
    fs::create_directories(save);
    // Stripped, the copy of the game is a few megabytes instead of hundreds.
    const ProcessResult install = RunProcess({GAME_CMAKE_COMMAND, "--install", GameExecutable().parent_path().string(),
                                              "--strip", "--prefix", (folder.path / "installed").string()});
    ASSERT_EQ(install.exitCode, 0) << install.output;
    fs::rename(folder.path / "installed", folder.path / "moved");
    const fs::path game = folder.path / "moved" / "bin" / "game";
    const fs::path data = folder.path / "moved" / "share" / "puzzle-adventure";
    for (const char* shipped : {"Data/global_languages.json", "Scenes/scenes.json", "Assets/UI"}) {
        EXPECT_TRUE(fs::exists(data / shipped)) << shipped;
    }
    EXPECT_FALSE(fs::exists(game.parent_path() / "checkout-folder.txt")) << "the build folder's note is not installed";

    const ProcessResult room = RunWithoutGameRoot(game, save, {"--headless", "--frames", "30", "--scene", "HomeKitchen"});
    EXPECT_EQ(room.exitCode, 0) << room.output;
    EXPECT_EQ(room.output.find("[error]"), std::string::npos) << room.output;

    const ProcessResult missingRoot = RunWithoutGameRoot(game, save, {"--root", (folder.path / "nowhere").string(), "--headless", "--frames", "1"});
    EXPECT_EQ(missingRoot.exitCode, 1) << missingRoot.output;
    EXPECT_NE(missingRoot.output.find("No game data (Scenes/scenes.json) in " + (folder.path / "nowhere").string() +
                                      ", the folder given with --root"),
              std::string::npos)
        << missingRoot.output;

    // The game built in the build folder finds the checkout it was built from.
    const ProcessResult buildFolder = RunWithoutGameRoot(GameExecutable(), save, {"--headless", "--frames", "3", "--scene", "HomeKitchen"});
    EXPECT_EQ(buildFolder.exitCode, 0) << buildFolder.output;
    EXPECT_EQ(buildFolder.output.find("[error]"), std::string::npos) << buildFolder.output;

    // Without its data the installed game says where it looked, and never reaches the checkout.
    fs::rename(data, folder.path / "data-gone");
    const ProcessResult noData = RunWithoutGameRoot(game, save, {"--headless", "--frames", "1"});
    EXPECT_EQ(noData.exitCode, 1) << noData.output;
    EXPECT_NE(noData.output.find("No game data (Scenes/scenes.json) in any of: " + data.string() + " (installed beside the game)."),
              std::string::npos)
        << noData.output;
}

}  // namespace
}  // namespace WindowTests
