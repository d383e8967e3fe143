#include "tests/Window/WindowTestSupport.h"

#include <cstring>
#include <unistd.h>

namespace WindowTests {
namespace {

namespace fs = std::filesystem;

// The puzzles' demo scenes in the real window: the game opened on the scene takes a screenshot.
class PuzzleDemoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(GameExecutable())) << "build the game target first: " << GameExecutable();
        saveFolder = fs::temp_directory_path() / ("puzzle-demo-test-" + std::to_string(::getpid()));
        fs::create_directories(saveFolder);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(saveFolder, ignored);
        if (image) SDL_FreeSurface(image);
    }

    // Runs the scene for two and a half seconds (the tiles have glided home by then) and loads its screenshot.
    void Shoot(const std::string& scene) {
        const fs::path shot = saveFolder / (scene + ".png");
        const ProcessResult run = RunProcess({GameExecutable().string(), "--root", GAME_SOURCE_DIR, "--save",
                                              saveFolder.string(), "--scene", scene, "--size", "960x540", "--frames",
                                              "150", "--screenshot", shot.string()},
                                             {{"SDL_AUDIODRIVER", "dummy"}});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        image = IMG_Load(shot.c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
    }

    // Pixels of that colour (within a small tolerance) in the screenshot, or in its columns
    // before `width`.
    int Count(const Engine::Color& colour, int width = 0) const {
        SDL_LockSurface(image);
        int count = 0;
        for (int y = 0; y < image->h; ++y) {
            const auto* row = static_cast<const Uint8*>(image->pixels) + static_cast<ptrdiff_t>(y) * image->pitch;
            for (int x = 0; x < (width > 0 ? width : image->w); ++x) {
                Uint32 value = 0;
                std::memcpy(&value, row + x * image->format->BytesPerPixel, image->format->BytesPerPixel);
                Uint8 r = 0, g = 0, b = 0, a = 0;
                SDL_GetRGBA(value, image->format, &r, &g, &b, &a);
                count += Near({r, g, b, a}, colour, 8) ? 1 : 0;
            }
        }
        SDL_UnlockSurface(image);
        return count;
    }
    static Engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

    fs::path saveFolder;
    SDL_Surface* image = nullptr;
};

// At 960 x 540 a world unit is 54 pixels: a tile is about 75 pixels wide.
TEST_F(PuzzleDemoWindowTest, TheSlidingTilesShowEveryTile) {
    REQUIRE_TEST_DISPLAY();
    Shoot("SlidingTiles3x5");
    // Light wood away from home, green at home (the tint keeps the wood's green).
    const int wood = Count(Rgb(243, 231, 207)) + Count(Rgb(0, 231, 0));
    EXPECT_GT(wood, 14 * 2500) << "fourteen tiles";
    EXPECT_LT(wood, 15 * 5625) << "no more than fourteen tiles";
    EXPECT_GT(Count(Rgb(59, 47, 42)) + Count(Rgb(0, 47, 0)), 14 * 150) << "their numbers";
}

TEST_F(PuzzleDemoWindowTest, TheJigsawShowsItsFrameAndThePiecesOnTheTray) {
    REQUIRE_TEST_DISPLAY();
    Shoot("JigsawPuzzle");
    EXPECT_GT(Count(Rgb(70, 55, 40)), 2000) << "the frame";
    // The pieces' sky, house, sun and grass on the tray in the left half (they may lie on one
    // another: at least one whole piece shows).
    int pieces = 0;
    for (const auto& colour : {Rgb(159, 208, 240), Rgb(160, 71, 46), Rgb(255, 216, 74), Rgb(111, 179, 90)})
        pieces += Count(colour, 480);
    EXPECT_GT(pieces, 4000);
}

}  // namespace
}  // namespace WindowTests
