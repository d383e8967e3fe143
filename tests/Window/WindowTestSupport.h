/*
 * Opens a 400 x 300 window on a test world, steps it in fixed 1/60 s frames and reads the drawn
 * pixels back. A test switches to its picture folder, writes pictures, adds a camera and sprites,
 * calls Frame, and compares the colour found by WorldPixel with Near. The folder has to be
 * switched before sprites are loaded, and a main camera has to exist before WorldPixel is called.
 * The resource root is shared by the whole process, so the fixture puts it back after each test.
 */
#pragma once

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Backends/WindowBackend.h"
#include "Engine/Core/AssetCache.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/CoreTypes.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputTypes.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/UI/UiTypes.h"
#include "tests/Window/TestDisplay.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace WindowTests {

inline void RegisterEngineTypes() {
    Engine::RegisterCoreTypes();
    Engine::RegisterRenderTypes();
    Engine::RegisterAudioTypes();
    Engine::RegisterInputTypes();
    Engine::RegisterUiTypes();
    Engine::RegisterAnimationTypes();
}

// Channels run from 0 to 255. The default, all zero, is also what PixelAt returns for a point
// outside the picture.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// Rows are stored from the top while y counts from the bottom, so the row is flipped: in a 400 x
// 300 picture (0, 0) is in row 299 and starts at byte 299 * 400 * 4 = 478400. A point outside
// gives all zeros, which Near accepts as Black.
inline Rgba PixelAt(const Engine::WindowBackend::Pixels& pixels, int x, int yFromBottom) {
    if (x < 0 || yFromBottom < 0 || x >= pixels.width || yFromBottom >= pixels.height) return {};
    const size_t at = (static_cast<size_t>(pixels.height - 1 - yFromBottom) * pixels.width + x) * 4;
    return {pixels.rgba[at], pixels.rgba[at + 1], pixels.rgba[at + 2], pixels.rgba[at + 3]};
}

// Plain colours of the test pictures.
constexpr Engine::Color Red{1, 0, 0, 1};
constexpr Engine::Color Blue{0, 0, 1, 1};
constexpr Engine::Color White{1, 1, 1, 1};
constexpr Engine::Color Black{0, 0, 0, 1};

// Within `tolerance` of the colour on every channel (0..255).
inline bool Near(const Rgba& pixel, const Engine::Color& color, int tolerance = 12) {
    // Colours hold 0..1 and pixels 0..255, so 0.5 becomes 127.5 and rounds to 128.
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255.0f)); };
    // Alpha takes no part in the comparison.
    return std::abs(pixel.r - channel(color.r)) <= tolerance && std::abs(pixel.g - channel(color.g)) <= tolerance &&
           std::abs(pixel.b - channel(color.b)) <= tolerance;
}

inline std::string Describe(const Rgba& pixel) {
    return "(" + std::to_string(pixel.r) + ", " + std::to_string(pixel.g) + ", " + std::to_string(pixel.b) + ")";
}

// A solid-colour PNG (optionally with a second colour on its right half) under the resource root.
inline void WritePicture(const std::filesystem::path& root, const std::string& resourcePath, int width, int height,
                         const Engine::Color& left, const Engine::Color& right) {
    // The name given to AddSprite leaves out the folder and the ending: "Test/red" is stored as
    // Assets/Test/red.png below the root.
    const std::filesystem::path file = root / "Assets" / (resourcePath + ".png");
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const auto channel = [](float value) { return static_cast<Uint8>(std::lround(value * 255.0f)); };
    SDL_Rect leftHalf{0, 0, width / 2, height};
    // The right half takes what the division leaves over, so an odd width is covered in full: 5
    // pixels split into 2 and 3.
    SDL_Rect rightHalf{width / 2, 0, width - width / 2, height};
    SDL_FillRect(surface, &leftHalf, SDL_MapRGBA(surface->format, channel(left.r), channel(left.g), channel(left.b), channel(left.a)));
    SDL_FillRect(surface, &rightHalf,
                 SDL_MapRGBA(surface->format, channel(right.r), channel(right.g), channel(right.b), channel(right.a)));
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
}

// A fresh headless world shown in a real window (under Xvfb when there is no display), with
// the engine's types registered and a camera of half-height 5 looking at the origin.
class WindowTest : public ::testing::Test {
protected:
    // With a camera of half-height 5 the 300 rows show 10 units, so one world unit is 30 pixels.
    // The expected sizes in the tests rest on this.
    static constexpr int Width = 400;
    static constexpr int Height = 300;

    void SetUp() override {
        REQUIRE_TEST_DISPLAY();
        RegisterEngineTypes();
        Engine::WindowBackend::Settings settings;
        settings.width = Width;
        settings.height = Height;
        settings.vsync = false;
        settings.audio = false;
        // A failure here returns only from this SetUp, so a derived fixture must check for it
        // before going on.
        ASSERT_TRUE(backend.Open(settings)) << backend.Error();
    }

    // GoogleTest also runs this after a skip or a failed SetUp, so it can be reached without an
    // open window. The world is shut down while the window still exists, and the root is restored
    // for the tests that follow.
    void TearDown() override {
        Engine::World::Current().Shutdown();
        backend.Close();
        Engine::Paths::SetResourceRoot(originalRoot);
    }

    // From z = -10 the camera has the sprites at z = 0 in front of it. WorldPixel goes through
    // Camera::Main, so a test that reads pixels needs this call or a scene with a main camera.
    Engine::Camera& AddCamera() {
        auto& object = world.CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition({0, 0, -10});
        return object.AddComponent<Engine::Camera>();
    }

    // The position is set in world space but the scale is relative to the parent. For a 100 x 100
    // picture without a parent, scale 2 gives 2 units, or 60 pixels on screen.
    Engine::SpriteRenderer& AddSprite(const std::string& name, const std::string& picture, Engine::Vector3 position,
                                      Engine::Vector3 scale, Engine::GameObject* parent = nullptr) {
        auto& object = world.CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        // The picture is looked up under the resource root in force now, so the folder must be set
        // and the file written first.
        renderer.SetSprite(Engine::AssetCache::Instance().Load<Engine::Sprite>(picture));
        return renderer;
    }

    // Serves pictures from a temporary resource root (restored after the test).
    std::filesystem::path UsePictureFolder() {
        // The folder lies inside the test world's own persistent path, apart from the real
        // resources.
        const std::filesystem::path root = world.PersistentPath() / "root";
        std::filesystem::create_directories(root / "Assets");
        Engine::Paths::SetResourceRoot(root);
        return root;
    }

    // Steps and draws frames, keeping the last one unshown so it can be read.
    Engine::WindowBackend::Pixels Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The step is fixed whatever the real time taken, so 30 frames always advance the
            // world by half a second.
            EXPECT_TRUE(backend.StepAndDraw(1.0f / 60.0f));
            if (i + 1 < frames) backend.Present();
        }
        // The pixels are read before Present because a swap may leave the back buffer undefined.
        // Presenting afterwards keeps one Present for every frame drawn.
        Engine::WindowBackend::Pixels pixels = backend.ReadPixels();
        backend.Present();
        return pixels;
    }

    // The pixel where a world point is drawn.
    static Rgba WorldPixel(const Engine::WindowBackend::Pixels& pixels, const Engine::Vector3& point) {
        const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(point);
        // Fractions are cut off, and y already counts from the bottom as PixelAt expects. The
        // world origin lands on (200, 150) with the camera of AddCamera.
        return PixelAt(pixels, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // Members are destroyed in reverse order, so the window goes before the world it shows.
    Engine::Testing::TestWorld world;
    Engine::WindowBackend backend;
    // Read when the fixture is constructed, before a SetUp can switch the root.
    std::filesystem::path originalRoot = Engine::Paths::ResourceRoot();
};

}  // namespace WindowTests
