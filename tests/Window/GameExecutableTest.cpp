/*
 * Starts the built game as a separate process and judges it by its exit code, its output, its
 * screenshot and what it leaves in the save folder. The fixture gives each test a save folder, and
 * Command puts that folder and the source tree in front of the test's own arguments before
 * RunProcess starts the game. Some tests prepare the folder first, with leftover files or a held
 * lock, so that the start itself is what gets tested.
 */
#include "Engine/Backends/FontLibrary.h"
#include "Engine/Backends/Placeholder.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/SaveFolderLock.h"
#include "tests/Window/WindowTestSupport.h"

#include <regex>

namespace WindowTests {
namespace {

namespace fs = std::filesystem;

class GameExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(GameExecutable())) << "build the game target first: " << GameExecutable();
        // The process id keeps test programs that run at the same time out of each other's folder.
        saveFolder = fs::temp_directory_path() / ("game-test-" + std::to_string(::getpid()));
        fs::create_directories(saveFolder);
    }
    void TearDown() override {
        // With an error code remove_all reports a failure instead of throwing, so a failed
        // clean-up does not fail the test.
        std::error_code ignored;
        fs::remove_all(saveFolder, ignored);
    }

    // The extra arguments come last. Tests that pass a second --save rely on it overriding the
    // fixture's folder.
    std::vector<std::string> Command(std::vector<std::string> extra) const {
        std::vector<std::string> command{GameExecutable().string(), "--root", GAME_SOURCE_DIR, "--save", saveFolder.string()};
        command.insert(command.end(), extra.begin(), extra.end());
        return command;
    }

    fs::path saveFolder;
};

// Rows are found by pitch, as a row may be padded beyond its pixels. Only BytesPerPixel bytes are
// copied into a zeroed value: a 24-bit picture has three, and reading four would run past the end
// at the last pixel. For a picture without alpha SDL reports 255.
Rgba PngPixel(SDL_Surface& surface, int x, int yFromTop) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<ptrdiff_t>(yFromTop) * surface.pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * surface.format->BytesPerPixel, surface.format->BytesPerPixel);
    SDL_GetRGBA(value, surface.format, &r, &g, &b, &a);
    return {r, g, b, a};
}

TEST_F(GameExecutableTest, ShowsTheTestSceneAndWritesAScreenshot) {
    REQUIRE_TEST_DISPLAY();
    const fs::path shot = saveFolder / "shot.png";
    // The audio driver does not exist, so this run also shows that a game without sound still
    // draws and exits with 0.
    const ProcessResult run = RunProcess(
        Command({"--scene", "BackendTest", "--size", "640x480", "--frames", "10", "--screenshot", shot.string()}),
        {{"SDL_AUDIODRIVER", "no-such-driver"}});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("the game runs silent"), std::string::npos) << run.output;
    std::smatch started;
    // The time is only printed, since it depends on the machine. What fails the test is a log
    // without that line.
    if (std::regex_search(run.output, started, std::regex("First frame shown (\\d+) ms after start"))) {
        std::cout << "[ figures  ] start-up to the first drawn frame: " << started[1] << " ms\n";
    } else {
        ADD_FAILURE() << "no start-up time in the log:\n" << run.output;
    }

    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    ASSERT_EQ(image->w, 640);
    ASSERT_EQ(image->h, 480);
    SDL_LockSurface(image);
    // The crate (a missing picture) at x = -4 world units, 2 units wide: 48 pixels per unit,
    // so its square spans pixels 80..176 across and 192..288 down.
    const Engine::Color fill = Engine::Placeholder::FillColor("Test/Crate");
    const Engine::Color ink = Engine::Placeholder::TextColor("Test/Crate");
    // The column is the crate's centre, 320 - 4 * 48 = 128. Row 275 lies 13 rows above the bottom
    // edge at 288, where the plain fill is expected and not the name.
    EXPECT_TRUE(Near(PngPixel(*image, 128, 275), fill)) << Describe(PngPixel(*image, 128, 275));
    // Column 60 is 20 pixels to the left of the crate's edge at 80, so the black background must
    // show.
    EXPECT_TRUE(Near(PngPixel(*image, 60, 240), {0, 0, 0, 1})) << "outside the crate";
    // Ink is counted over the whole square, so the test does not depend on where exactly the
    // letters fall.
    int nameInk = 0;
    for (int y = 192; y < 288; ++y) {
        for (int x = 80; x < 176; ++x) nameInk += Near(PngPixel(*image, x, y), ink, 30) ? 1 : 0;
    }
    EXPECT_GT(nameInk, 30) << "the placeholder's name is not written";
    // The title text of the canvas, white across the top.
    int title = 0;
    // Red alone is enough to tell white letters from the black background in these top 70 rows.
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 640; ++x) title += PngPixel(*image, x, y).r > 200 ? 1 : 0;
    }
    EXPECT_GT(title, 300) << "no title text";
    SDL_UnlockSurface(image);
    SDL_FreeSurface(image);
}

// One command line with the result it must give. Every text in says has to occur in the output,
// and an environment entry without a value stands for a variable the game must not see.
struct CommandCase {
    const char* name;
    std::vector<std::string> arguments;
    std::map<std::string, std::optional<std::string>> environment;
    int exitCode;
    std::vector<std::string> says;
};

TEST_F(GameExecutableTest, RunsOrExplainsWithoutAWindow) {
    // All three have to go: either display variable could lead SDL to a real screen, and
    // SDL_VIDEODRIVER could name a driver that needs none.
    const std::map<std::string, std::optional<std::string>> noDisplay{
        {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
    // In these cases 2 answers a command line the game does not accept, and 1 a start that fails
    // although the options were understood, such as a missing display or an unknown scene.
    const std::vector<CommandCase> cases = {
        {"no display", {"--frames", "3"}, noDisplay, 1, {"there is no display", "xvfb-run", "--headless --frames"}},
        {"headless", {"--headless", "--frames", "3", "--scene", "BackendTest"}, noDisplay, 0, {}},
        {"headless needs a frame count", {"--headless"}, noDisplay, 2, {"--headless needs --frames N", "Usage"}},
        {"unknown option", {"--fly"}, {}, 2, {"unknown option \"--fly\""}},
        {"unknown scene", {"--headless", "--frames", "1", "--scene", "Nowhere"}, {}, 1, {"\"Nowhere\" is not in the scene table"}},
        {"empty save folder", {"--headless", "--frames", "1", "--save", ""}, {}, 2, {"--save needs a folder, not an empty name"}},
        {"empty save folder, joined", {"--headless", "--frames", "1", "--save="}, {}, 2, {"--save needs a folder"}},
    };
    for (const CommandCase& commandCase : cases) {
        SCOPED_TRACE(commandCase.name);
        const ProcessResult run = RunProcess(Command(commandCase.arguments), commandCase.environment);
        EXPECT_EQ(run.exitCode, commandCase.exitCode) << run.output;
        for (const std::string& text : commandCase.says) EXPECT_NE(run.output.find(text), std::string::npos) << run.output;
        // An exit code of 0 does not rule out errors logged on the way, so the output is searched
        // for them as well.
        if (commandCase.exitCode == 0) {
            EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        }
    }
}

// One copy of the game per save folder; the second says so and leaves the folder alone.
TEST_F(GameExecutableTest, ASecondCopyOnTheSameSaveFolderSaysSoAndTouchesNothing) {
    // The name has the form an ordinary start removes: a save's file name, 16 hex digits and .tmp.
    // If it is still there afterwards, the second copy stopped before its clean-up.
    const fs::path stale = saveFolder / "settings.json.0123456789abcdef.tmp";
    ASSERT_TRUE(Engine::Files::WriteAtomic(stale, "a save cut short"));
    // The test process itself plays the first copy. The lock must stay in scope until the run
    // below has ended.
    Engine::SaveFolderLock firstCopy;
    ASSERT_EQ(firstCopy.Take(saveFolder), Engine::SaveFolderLock::Outcome::Held);

    const ProcessResult run = RunProcess(Command({"--headless", "--frames", "3", "--scene", "BackendTest"}), {});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("the game is already running on the save folder '" + saveFolder.string() + "'"),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::exists(stale)) << "the other copy's files are left alone";
}

// At start the game removes the temporaries of its own saves, by their exact names, and nothing
// else of a folder it may share.
TEST_F(GameExecutableTest, AStartRemovesOnlyTheGamesOwnTemporaries) {
    // One temporary lies directly in the save folder and one two folders down, so the clean-up has
    // to reach the nested saves too.
    const std::vector<std::string> ours = {"settings.json.0123456789abcdef.tmp",
                                           "Chapter7/HomeStory/inventory.json.00000000deadbeef.tmp"};
    // Each of these misses the pattern in its own way: notes.cafe.tmp has neither a save's name
    // nor 16 digits, cc1plus has the digits but not the name, and the settings.json under
    // Documents has both but lies in the wrong folder.
    const std::vector<std::string> others = {"notes.cafe.tmp", "Documents/notes.cafe.tmp", "cc1plus.0123456789abcdef.tmp",
                                             "Documents/settings.json.0123456789abcdef.tmp"};
    for (const auto& name : ours) ASSERT_TRUE(Engine::Files::WriteAtomic(saveFolder / name, "cut"));
    for (const auto& name : others) ASSERT_TRUE(Engine::Files::WriteAtomic(saveFolder / name, "someone else's"));
    const ProcessResult run = RunProcess(Command({"--headless", "--frames", "3", "--scene", "BackendTest"}), {});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const auto& name : ours) EXPECT_FALSE(fs::exists(saveFolder / name)) << name;
    for (const auto& name : others) EXPECT_TRUE(fs::exists(saveFolder / name)) << name;
}

TEST_F(GameExecutableTest, ASaveFolderThatCannotBeWrittenIsSaidAtStart) {
    // A regular file in the folder's place stops even root from saving there, which removed write
    // permission would not do.
    const fs::path notAFolder = saveFolder / "a-file";
    ASSERT_TRUE(Engine::Files::WriteAtomic(notAFolder, "not a folder"));
    // This --save follows the one Command adds, and the message checked below must name the later
    // path.
    const ProcessResult run = RunProcess(Command({"--headless", "--frames", "3", "--scene", "BackendTest", "--save", notAFolder.string()}), {});
    EXPECT_EQ(run.exitCode, 0) << "the game is played on without saving: " << run.output;
    EXPECT_NE(run.output.find("progress cannot be saved in '" + notAFolder.string() + "': it is not a folder"), std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace WindowTests
