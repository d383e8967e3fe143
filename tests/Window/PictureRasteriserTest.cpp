/*
 * Checks that pictures queued on the rasteriser come back at the requested size, or with an error,
 * whether it is given worker threads or not. Queue hands out a shared PendingPicture at once, and
 * the tests call Wait on it before they read its surface or error. Because the picture is shared,
 * it can still be read after the rasteriser is gone, which the second test relies on.
 */
#include "Engine/Backends/PictureRasteriser.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

class PictureRasteriserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so one test's clean-up cannot take away the
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("picture-rasteriser-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test queues it.
        std::ofstream(folder / "square.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                             << R"(<rect width="10" height="10" fill="#ff0000"/></svg>)";
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string File(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

// Whatever the workers: each picture comes at the size asked, in RGBA; a file that cannot be
// read comes as no pixels and a reason.
TEST_F(PictureRasteriserTest, PicturesAreMadeAtTheirSizeOrSayWhyNot) {
    // Zero asks for no worker threads at all, and Wait must still return with the picture
    // finished.
    for (const int threads : {0, 3}) {
        SCOPED_TRACE(threads);
        Engine::PictureRasteriser rasteriser(threads);
        std::vector<std::shared_ptr<Engine::PendingPicture>> pictures;
        for (int i = 1; i <= 12; ++i) {
            // The drawing is 10 by 10, so only the first picture keeps its natural size. The last
            // is enlarged to 120 by 120.
            pictures.push_back(rasteriser.Queue(File("square.svg"), true, {static_cast<float>(10 * i), static_cast<float>(10 * i)}));
        }
        const auto missing = rasteriser.Queue(File("missing.svg"), true, {20, 20});
        for (const auto& picture : pictures) rasteriser.Wait(*picture);
        rasteriser.Wait(*missing);
        for (size_t i = 0; i < pictures.size(); ++i) {
            ASSERT_TRUE(pictures[i]->Done());
            SDL_Surface* surface = pictures[i]->Surface();
            ASSERT_NE(surface, nullptr) << pictures[i]->Error();
            // The size follows from the position, for example 30 for pictures[2], so results
            // handed to the wrong request would be noticed.
            EXPECT_EQ(surface->w, 10 * static_cast<int>(i + 1));
            EXPECT_EQ(surface->h, 10 * static_cast<int>(i + 1));
            EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_RGBA32);
            // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, so
            // byte 0 is red and byte 3 is alpha.
            const auto* pixel = static_cast<const Uint8*>(surface->pixels);
            EXPECT_EQ(pixel[0], 255);
            EXPECT_EQ(pixel[3], 255);
        }
        EXPECT_TRUE(missing->Done());
        EXPECT_EQ(missing->Surface(), nullptr);
        EXPECT_FALSE(missing->Error().empty());
    }
}

// A rasteriser that goes while pictures are still queued stops without making them, and the
// pictures it made stay usable.
TEST_F(PictureRasteriserTest, StoppingWithPicturesQueuedIsSafe) {
    std::vector<std::shared_ptr<Engine::PendingPicture>> pictures;
    {
        // The inner scope destroys the rasteriser. With one worker, 50 large pictures and a wait
        // for only the first, others are normally still queued at that point.
        Engine::PictureRasteriser rasteriser(1);
        for (int i = 0; i < 50; ++i) pictures.push_back(rasteriser.Queue(File("square.svg"), true, {400, 400}));
        rasteriser.Wait(*pictures.front());
    }
    ASSERT_NE(pictures.front()->Surface(), nullptr);
    EXPECT_EQ(pictures.front()->Surface()->w, 400);
}

}  // namespace
