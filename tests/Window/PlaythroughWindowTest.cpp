#include "tests/Window/TestDisplay.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Last: Xlib's macros would clash with the names of the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace WindowTests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int Width = 1280;
constexpr int Height = 720;

// The window's pixels read from the X server, as the player sees them. Xlib is opened at run
// time: the window tests link SDL only.
class XScreenReader {
public:
    XScreenReader() {
        library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!library) return;
        openDisplay = reinterpret_cast<decltype(openDisplay)>(dlsym(library, "XOpenDisplay"));
        closeDisplay = reinterpret_cast<decltype(closeDisplay)>(dlsym(library, "XCloseDisplay"));
        getImage = reinterpret_cast<decltype(getImage)>(dlsym(library, "XGetImage"));
        if (openDisplay && closeDisplay && getImage) display = openDisplay(nullptr);
    }
    ~XScreenReader() {
        if (display) closeDisplay(display);
        if (library) dlclose(library);
    }
    bool Ready() const { return display != nullptr; }

    // The window's picture as RGBA rows from the top; empty when it cannot be read.
    std::vector<Uint8> Capture(unsigned long window) const {
        std::vector<Uint8> rgba;
        XImage* image = getImage(display, window, 0, 0, Width, Height, AllPlanes, ZPixmap);
        if (!image) return rgba;
        rgba.resize(static_cast<size_t>(Width) * Height * 4);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                Uint8* out = &rgba[(static_cast<size_t>(y) * Width + x) * 4];
                out[0] = static_cast<Uint8>((pixel & image->red_mask) >> 16);
                out[1] = static_cast<Uint8>((pixel & image->green_mask) >> 8);
                out[2] = static_cast<Uint8>(pixel & image->blue_mask);
                out[3] = 255;
            }
        }
        XDestroyImage(image);
        return rgba;
    }

private:
    void* library = nullptr;
    Display* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(Display*) = nullptr;
    XImage* (*getImage)(Display*, Drawable, int, int, unsigned int, unsigned int, unsigned long, int) = nullptr;
    Display* display = nullptr;
};

bool SavePng(const std::vector<Uint8>& rgba, const fs::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint8*>(rgba.data()), Width, Height, 32,
                                                              Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

// The share of pixels that differ clearly between two pictures of the same size.
double ChangedShare(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
    if (a.size() != b.size() || a.empty()) return 1.0;
    size_t changed = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        const int difference = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
        changed += difference > 30 ? 1 : 0;
    }
    return static_cast<double>(changed) / static_cast<double>(a.size() / 4);
}

// The share of pixels that are not plain black.
double LitShare(const std::vector<Uint8>& rgba) {
    if (rgba.empty()) return 0.0;
    size_t lit = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) lit += rgba[i] + rgba[i + 1] + rgba[i + 2] > 30 ? 1 : 0;
    return static_cast<double>(lit) / static_cast<double>(rgba.size() / 4);
}

// The game executable started on its own, its output going to a file.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& arguments, const fs::path& outputFile) : outputFile(outputFile) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // No sound device is needed to play through.
        std::vector<std::string> variables{"SDL_AUDIODRIVER=dummy"};
        for (char** variable = environ; *variable; ++variable) {
            if (std::string(*variable).rfind("SDL_AUDIODRIVER=", 0) != 0) variables.emplace_back(*variable);
        }
        std::vector<char*> envp;
        for (std::string& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameProcess() {
        if (pid > 0 && !exited) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    pid_t Pid() const { return pid; }
    std::string Output() const {
        std::ifstream in(outputFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool WaitForOutput(const std::string& text, std::chrono::seconds timeout) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (Output().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
    // The resident memory in kilobytes (0 when unknown).
    long ResidentKilobytes() const {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
        }
        return 0;
    }
    // Asks the game to quit as a closed window would; its exit code, or -1 when it had to be killed.
    int Stop() {
        kill(pid, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + 10s;
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(50ms);
        }
        return -1;
    }

private:
    fs::path outputFile;
    pid_t pid = -1;
    bool exited = false;
};

class PlaythroughWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_TEST_DISPLAY();
        ASSERT_TRUE(fs::exists(GameExecutable())) << "build the game target first: " << GameExecutable();
        xdotool = FindProgram("xdotool");
        if (xdotool.empty()) GTEST_SKIP() << "xdotool is not installed (package xdotool): no mouse events";
        saveFolder = fs::temp_directory_path() / ("game-playthrough-" + std::to_string(::getpid()));
        fs::create_directories(saveFolder);
        screens = GameExecutable().parent_path() / "playthrough-screens";
        fs::create_directories(screens);
    }
    void TearDown() override {
        // The game is stopped before its save folder goes.
        reader.reset();
        game.reset();
        std::error_code ignored;
        fs::remove_all(saveFolder, ignored);
    }

    // The game's command line in a window of the test's size on the test's save folder.
    std::vector<std::string> GameArguments() const {
        return {GameExecutable().string(), "--root", GAME_SOURCE_DIR, "--save", saveFolder.string(), "--size", SizeOption()};
    }
    static std::string SizeOption() { return std::to_string(Width) + "x" + std::to_string(Height); }

    // Starts the game, waits for its first frame, finds its X window and opens the reader of its
    // pixels.
    void StartGame() {
        game.emplace(GameArguments(), saveFolder / "game.log");
        ASSERT_GT(game->Pid(), 0);
        ASSERT_TRUE(game->WaitForOutput("First frame shown", 30s)) << game->Output();
        const ProcessResult search = RunProcess({xdotool, "search", "--sync", "--pid", std::to_string(game->Pid())}, {}, 20s);
        ASSERT_EQ(search.exitCode, 0) << search.output;
        window = search.output.substr(0, search.output.find('\n'));
        windowId = std::stoul(window);
        reader.emplace();
        ASSERT_TRUE(reader->Ready());
    }

    // A story save that has reached these checkpoints, as the game writes it.
    void SeedProgress(const std::string& chapter, const std::string& story, const std::vector<std::string>& reached) const {
        fs::create_directories(saveFolder / chapter / story);
        std::ofstream progress(saveFolder / chapter / story / "player_progress.json");
        progress << "{\"reached\": [";
        for (size_t i = 0; i < reached.size(); ++i) progress << (i ? ", " : "") << "{\"name\": \"" << reached[i] << "\"}";
        progress << "]}";
    }

    // The window point of a world point of a room scene: 72 pixels a unit from the centre.
    static std::pair<int, int> At(float worldX, float worldY) {
        return {static_cast<int>(Width / 2 + 72 * worldX), static_cast<int>(Height / 2 - 72 * worldY)};
    }

    // A real click: the pointer moves there, then the button goes down and up again.
    void Click(int x, int y) {
        ASSERT_EQ(RunProcess({xdotool, "mousemove", "--window", window, std::to_string(x), std::to_string(y)}).exitCode, 0);
        std::this_thread::sleep_for(100ms);
        ASSERT_EQ(RunProcess({xdotool, "mousedown", "1"}).exitCode, 0);
        std::this_thread::sleep_for(100ms);
        ASSERT_EQ(RunProcess({xdotool, "mouseup", "1"}).exitCode, 0);
    }

    // A scene's fade may still hold the input for a moment after its screen is saved.
    void ClickAfter(std::pair<int, int> point, std::chrono::milliseconds wait = 1000ms) {
        std::this_thread::sleep_for(wait);
        Click(point.first, point.second);
    }

    // One click and the screen it leads to, saved under that name.
    struct Move {
        std::pair<int, int> point;
        std::string screen;
    };
    // Each move in turn, once the screen before it has settled.
    void ClickThrough(const std::vector<Move>& moves, double newShare = 0.2) {
        for (const Move& move : moves) {
            ClickAfter(move.point);
            ASSERT_NO_FATAL_FAILURE(Screen(move.screen, newShare));
        }
    }

    // The chapter progress of a player who has solved these stories, as the game writes it.
    void SeedSolvedStories(const std::vector<std::pair<std::string, std::string>>& stories) const {
        std::ofstream progress(saveFolder / "chapter_progress.json");
        progress << "{\"reachedChapters\": [";
        for (size_t i = 0; i < stories.size(); ++i) {
            progress << (i ? ", " : "") << "{\"name\": \"" << stories[i].first << "\", \"solvedStories\": [{\"name\": \""
                     << stories[i].second << "\"}]}";
        }
        progress << "]}";
    }

    // From the splash through the book's cover and the hub, where the chapter's picture is
    // clicked, to its close-up's "Play"; each screen saved as <prefix>-1-splash to -4-close-up.
    void PlayFromTheHub(const std::string& prefix, std::pair<int, int> chapter) {
        ASSERT_NO_FATAL_FAILURE(Screen(prefix + "-1-splash"));
        ASSERT_NO_FATAL_FAILURE(Screen(prefix + "-2-book"));
        Click(Width / 2, Height / 2);
        ASSERT_NO_FATAL_FAILURE(Screen(prefix + "-3-hub"));
        Click(chapter.first, chapter.second);
        ASSERT_NO_FATAL_FAILURE(Screen(prefix + "-4-close-up"));
        Click(Width * 30 / 100, Height * 72 / 100);
    }

    // The arrows of the in-room interface; the left one beside the inventory bar.
    static constexpr std::pair<int, int> LeftArrow{180, Height / 2};
    static constexpr std::pair<int, int> RightArrow{Width - 50, Height / 2};
    static constexpr std::pair<int, int> BottomArrow{Width / 2, Height - 55};
    // The hub shows the four chapters' pictures side by side, from Home on the left to Temple.
    static constexpr std::pair<int, int> HubHome{Width * 13 / 100, Height / 2};
    static constexpr std::pair<int, int> HubCatacombs{Width * 38 / 100, Height / 2};
    static constexpr std::pair<int, int> HubDesert{Width * 62 / 100, Height / 2};
    static constexpr std::pair<int, int> HubTemple{Width * 87 / 100, Height / 2};

    // Waits until the window shows another screen than the one saved last (at least `newShare`
    // of its pixels changed) and has come to rest there (no animation under way; a frame held
    // while a scene loads may still show the old screen), then saves it as <name>.png beside the
    // test program.
    void Screen(const std::string& name, double newShare = 0.2) {
        const auto end = std::chrono::steady_clock::now() + 30s;
        std::vector<Uint8> picture = reader->Capture(windowId);
        bool settled = false;
        while (!settled && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(300ms);
            std::vector<Uint8> next = reader->Capture(windowId);
            const bool isNew = previous.empty() || ChangedShare(previous, next) >= newShare;
            settled = isNew && ChangedShare(picture, next) < 0.002;
            picture = std::move(next);
        }
        ASSERT_FALSE(picture.empty()) << name;
        ASSERT_TRUE(settled) << name << " never came to rest on a new screen";
        EXPECT_TRUE(SavePng(picture, screens / (name + ".png"))) << IMG_GetError();
        EXPECT_GT(LitShare(picture), 0.3) << name << " is mostly black";
        previous = std::move(picture);
    }

    static std::string FindProgram(const std::string& name) {
        const char* path = std::getenv("PATH");
        std::stringstream folders(path ? path : "/usr/bin");
        std::string folder;
        while (std::getline(folders, folder, ':')) {
            if (!folder.empty() && access((fs::path(folder) / name).c_str(), X_OK) == 0) return (fs::path(folder) / name).string();
        }
        return "";
    }

    std::string xdotool;
    fs::path saveFolder;
    std::optional<GameProcess> game;
    std::string window;  // as xdotool names it
    unsigned long windowId = 0;
    std::optional<XScreenReader> reader;
    fs::path screens;
    std::vector<Uint8> previous;
};

TEST_F(PlaythroughWindowTest, MouseClicksLeadFromTheSplashThroughTheBookAndHubIntoTheHomeStory) {
    ASSERT_NO_FATAL_FAILURE(StartGame());

    ASSERT_NO_FATAL_FAILURE(Screen("1-splash"));
    ASSERT_NO_FATAL_FAILURE(Screen("2-book"));  // after the splash's wait

    Click(Width / 2, Height / 2);  // the book's cover
    ASSERT_NO_FATAL_FAILURE(Screen("3-hub"));

    Click(HubHome.first, HubHome.second);
    ASSERT_NO_FATAL_FAILURE(Screen("4-home-close-up"));

    Click(Width * 30 / 100, Height * 72 / 100);  // "Play"
    ASSERT_NO_FATAL_FAILURE(Screen("5-living-room"));
    const long memory = game->ResidentKilobytes();

    Click(Width - 50, Height / 2);  // the right arrow
    ASSERT_NO_FATAL_FAILURE(Screen("6-kitchen"));

    Click(Width * 67 / 100, Height * 45 / 100);  // the cupboard
    ASSERT_NO_FATAL_FAILURE(Screen("7-cupboard"));
    Click(Width / 2, Height * 48 / 100);  // the key, which goes into the inventory bar
    ASSERT_NO_FATAL_FAILURE(Screen("8-key-in-its-slot", 0.005));

    EXPECT_EQ(game->Stop(), 0) << game->Output();
    const std::string output = game->Output();
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    std::smatch figure;
    if (std::regex_search(output, figure, std::regex("First frame shown (\\d+) ms after start"))) {
        std::cout << "[ figures  ] start-up to the first drawn frame: " << figure[1] << " ms\n";
    }
    std::cout << "[ figures  ] resident memory in the living room: " << memory / 1024 << " MB\n";

    // The frame rate in a room scene alone, started there and left running on its own.
    const ProcessResult room = RunProcess({GameExecutable().string(), "--root", GAME_SOURCE_DIR, "--save", saveFolder.string(),
                                           "--size", SizeOption(), "--scene", "HomeLivingRoom", "--frames", "300"},
                                          {{"SDL_AUDIODRIVER", "dummy"}}, 120s);
    ASSERT_EQ(room.exitCode, 0) << room.output;
    if (std::regex_search(room.output, figure, std::regex("(\\d+) frames in ([\\d.]+) s: ([\\d.]+) frames per second"))) {
        std::cout << "[ figures  ] living room: " << figure[3] << " frames per second\n";
    } else {
        ADD_FAILURE() << "no frame rate in the log:\n" << room.output;
    }
    std::cout << "[ screens  ] " << screens.string() << "\n";
}

// With the Home story solved, real mouse clicks lead from the hub into the Catacombs and through
// four of its rooms, each screen lit and unlike the one before.
TEST_F(PlaythroughWindowTest, MouseClicksLeadFromTheHubIntoTheCatacombsAndThroughFourRooms) {
    SeedSolvedStories({{"Chapter7", "HomeStory"}});
    ASSERT_NO_FATAL_FAILURE(StartGame());

    // The wall rests on the Catacombs, the first chapter not yet solved.
    ASSERT_NO_FATAL_FAILURE(PlayFromTheHub("catacombs", HubCatacombs));
    ASSERT_NO_FATAL_FAILURE(Screen("catacombs-5-entrance"));

    Click(Width / 2, 55);  // the top arrow
    ASSERT_NO_FATAL_FAILURE(Screen("catacombs-6-crypt"));
    Click(BottomArrow.first, BottomArrow.second);
    ASSERT_NO_FATAL_FAILURE(Screen("catacombs-7-entrance-again"));
    Click(RightArrow.first, RightArrow.second);
    ASSERT_NO_FATAL_FAILURE(Screen("catacombs-8-ossuary"));
    Click(RightArrow.first, RightArrow.second);
    ASSERT_NO_FATAL_FAILURE(Screen("catacombs-9-armoury"));

    EXPECT_EQ(game->Stop(), 0) << game->Output();
    const std::string output = game->Output();
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[warning]"), std::string::npos) << output;
    std::cout << "[ screens  ] " << screens.string() << "\n";
}

// From a save made just before the chest key, through the workshop's solved close-ups to the
// opened chest.
TEST_F(PlaythroughWindowTest, MouseClicksLeadFromTheHubThroughTheWorkshopToTheOpenedChest) {
    SeedProgress("Chapter7", "HomeStory",
                 {"NewspaperRevealed", "MatchesPickedUp", "HoneySolved", "FrogTourDone", "GearsSolved", "BurnerLit",
                  "PotionCreated", "PotionPickedUp", "MiroGotPotion", "ClosetOpened", "MarkerEraserPickedUp",
                  "ClosetGlassDrawn", "ClosetGridPickedUp", "ClosetGridPutDown", "FrogPickedUp", "FrogBrought",
                  "MosquitoesEaten", "FishCaught", "TransparentGridFound", "TransparentGridPutDown", "ShovelPickedUp",
                  "GardenDug", "ElectricityWireFound", "PowerConnected", "WiresConnected", "WireButtonsSolved",
                  "ScreenTuned", "BallRunDone", "WoodBlocksSolved"});
    // A reveal may still hold the input for a moment after its screen is saved.
    const auto clickAt = [&](std::pair<int, int> point) { ClickAfter(point, 1500ms); };

    ASSERT_NO_FATAL_FAILURE(StartGame());

    // The Home picture is the leftmost; "Play" resumes the story in the workshop.
    ASSERT_NO_FATAL_FAILURE(PlayFromTheHub("home", HubHome));
    ASSERT_NO_FATAL_FAILURE(Screen("home-5-workshop"));

    const auto back = std::pair{Width / 2, Height * 92 / 100};
    clickAt(At(2.5f, 1.2f));  // the ball run, its box open
    ASSERT_NO_FATAL_FAILURE(Screen("home-6-ball-run"));
    clickAt(back);
    ASSERT_NO_FATAL_FAILURE(Screen("home-7-workshop-again"));
    clickAt(At(5.5f, -2));  // the wood board, its switch turning to show the key
    ASSERT_NO_FATAL_FAILURE(Screen("home-8-wood"));
    clickAt(At(4.5f, -1.5f));  // the key, into the inventory bar (the chest's lock needs it)
    clickAt(back);
    ASSERT_NO_FATAL_FAILURE(Screen("home-9-workshop-with-the-key"));
    clickAt(RightArrow);
    ASSERT_NO_FATAL_FAILURE(Screen("home-10-hallway"));
    clickAt(At(2.5f, -1.5f));  // the chest
    ASSERT_NO_FATAL_FAILURE(Screen("home-11-chest"));
    clickAt({67, 167});  // the key in the bar's first place
    std::this_thread::sleep_for(500ms);
    clickAt(At(0, -0.5f));  // the lock
    ASSERT_NO_FATAL_FAILURE(Screen("home-12-chest-open", 0.02));

    EXPECT_EQ(game->Stop(), 0) << game->Output();
    const std::string output = game->Output();
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    std::ifstream saved(saveFolder / "Chapter7" / "HomeStory" / "player_progress.json");
    std::stringstream progress;
    progress << saved.rdbuf();
    EXPECT_NE(progress.str().find("OPENED_CHEST"), std::string::npos) << progress.str();
    std::cout << "[ screens  ] " << screens.string() << "\n";
}

// With the Home and Catacombs stories solved and a Desert save made before the tomb, real mouse
// clicks lead from the hub through each part of the Desert's road: the hall, the gallery, the
// helicopter, the tomb and the oasis outside.
TEST_F(PlaythroughWindowTest, MouseClicksLeadFromTheHubThroughEachPartOfTheDesert) {
    SeedSolvedStories({{"Chapter7", "HomeStory"}, {"Chapter8", "CatacombsStory"}});
    SeedProgress("Chapter9", "DesertStory",
                 {"PICKED_UP_SHOVEL", "PICKED_UP_DATES", "PICKED_UP_RUBBER_BAND", "DUG_UP_SCARAB", "PICKED_UP_SCARAB",
                  "SOLVED_SCARAB_MAZE", "PICKED_UP_BLUE_SCARAB", "PICKED_UP_SAFE_KEY", "OPENED_HELICOPTER_SAFE",
                  "PICKED_UP_SCREWDRIVER", "UNSCREWED_LEFT_NUT", "UNSCREWED_RIGHT_NUT", "OPENED_RIGHT_BOARD",
                  "CONNECTED_WIRES", "LIT_PANEL", "OPENED_GENERATOR_LID", "FIXED_FUSES", "FED_RAT",
                  "STARTED_HELICOPTER", "PLACED_RED_SCARAB", "PLACED_BLUE_SCARAB", "PLACED_RUBBER_BAND", "HIT_COCONUT",
                  "PICKED_UP_PURPLE_CRYSTAL", "GAVE_PURPLE_CRYSTAL", "SOLVED_CIRCLE_GRID", "SOLVED_ELEMENTS",
                  "PAINTED_SUN", "PAINTED_EYE", "PAINTED_ANKH", "PICKED_UP_GOBLET", "SOLVED_BRICKS", "PICKED_UP_TABLA",
                  "SOLVED_ROTATION_BLOCKS", "PICKED_UP_ANKH", "SOLVED_SLIDING_TILES", "GobletPlaceDown",
                  "TablaPlaceDown", "SOLVED_PHARAOHS", "OPENED_MUMMY_EYE", "SOLVED_VASES", "OPENED_TRAPDOOR",
                  "PLACED_PARCHMENT", "OPENED_SAFE_BOX", "PICKED_UP_CRYSTAL", "GAVE_CRYSTAL", "SPHINX_AWAKE"});
    // The rooms inside the pyramid share one backdrop: a new room there changes few pixels.
    constexpr double RoomChange = 0.03;

    ASSERT_NO_FATAL_FAILURE(StartGame());

    // The wall rests on the Desert, the first chapter not yet solved; "Play" resumes it in the hall.
    ASSERT_NO_FATAL_FAILURE(PlayFromTheHub("desert", HubDesert));
    ASSERT_NO_FATAL_FAILURE(Screen("desert-5-hall", RoomChange));

    ASSERT_NO_FATAL_FAILURE(ClickThrough({{At(3.5f, -2.8f), "desert-6-gallery"},  // the way into the gallery
                                          {BottomArrow, "desert-7-hall-again"},
                                          {BottomArrow, "desert-8-pyramid"},
                                          {LeftArrow, "desert-9-helicopter"},
                                          {LeftArrow, "desert-10-oasis"},
                                          {RightArrow, "desert-11-helicopter-again"},
                                          {RightArrow, "desert-12-pyramid-again"},
                                          {RightArrow, "desert-13-sphinx"},
                                          // the tomb, open now the sphinx is awake
                                          {At(3.8f, -1.6f), "desert-14-tomb"}},
                                         RoomChange));

    EXPECT_EQ(game->Stop(), 0) << game->Output();
    const std::string output = game->Output();
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[warning]"), std::string::npos) << output;
    std::cout << "[ screens  ] " << screens.string() << "\n";
}

// With the three earlier stories solved and a Temple save past the path board, real mouse clicks
// lead from the hub into the courtyard, out to the gate and back through it, then to the bell
// tower and the altar.
TEST_F(PlaythroughWindowTest, MouseClicksLeadFromTheHubThroughTheTempleGateToFourRooms) {
    SeedSolvedStories({{"Chapter7", "HomeStory"}, {"Chapter8", "CatacombsStory"}, {"Chapter9", "DesertStory"}});
    SeedProgress("Chapter10", "TempleStory", {"SOLVED_PATH_BOARD"});

    ASSERT_NO_FATAL_FAILURE(StartGame());

    // The wall rests on the Desert, the last chapter solved, with the Temple to its right; "Play"
    // resumes the story in the courtyard.
    ASSERT_NO_FATAL_FAILURE(PlayFromTheHub("temple", HubTemple));
    ASSERT_NO_FATAL_FAILURE(Screen("temple-5-courtyard"));

    ASSERT_NO_FATAL_FAILURE(ClickThrough({{BottomArrow, "temple-6-gate"},
                                          {At(0, 0.5f), "temple-7-courtyard-again"},  // the open gate
                                          {LeftArrow, "temple-8-bell-tower"},
                                          {RightArrow, "temple-9-courtyard-once-more"},
                                          {RightArrow, "temple-10-altar"}}));

    EXPECT_EQ(game->Stop(), 0) << game->Output();
    const std::string output = game->Output();
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[warning]"), std::string::npos) << output;
    std::cout << "[ screens  ] " << screens.string() << "\n";
}

}  // namespace
}  // namespace WindowTests
