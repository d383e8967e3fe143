#pragma once

#include "Engine/Backends/SpriteBatch.h"
#include "Engine/UI/UiDrawList.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace Engine {

class CanvasDrawer;
class EventPump;
class FontLibrary;
class SdlAudio;
class SdlSystemServices;
class ShaderLibrary;
class TextureCache;
class WorldDrawer;

// The game's window: an SDL2 window with an OpenGL ES 3 context that runs the current world's
// frame loop and draws it (the world's renderers through the main camera, then the canvases on
// top), feeding SDL's pointer, touch and key events to the input queue, with sound through
// SDL2_mixer (silent without a device) and the device services installed for game code.
class WindowBackend {
public:
    struct Settings {
        std::string title = "Puzzle Adventure";
        int width = 1280;
        int height = 720;
        bool vsync = true;
        bool audio = true;
        // Whether pictures under a dark curtain over the screen (a fade) may be shown once they
        // are made rather than waited for. Without, every frame shows all its pictures (what a
        // screenshot or a test wants).
        bool latePictures = false;
        // What sprite textures may hold before those drawn longest ago are let go: some rooms'
        // worth at a large screen's size.
        size_t textureBudgetBytes = size_t{256} << 20;
    };

    struct Pixels {
        int width = 0;
        int height = 0;
        // RGBA, rows from the top.
        std::vector<uint8_t> rgba;
    };

    // Frames run and timing since Open (measurements and the log line at Close).
    struct Statistics {
        uint64_t frames = 0;
        // Frames that showed a new picture (a still scene shows none).
        uint64_t presented = 0;
        double secondsRunning = 0;
        std::optional<double> firstFrameSeconds;
        double FramesPerSecond() const { return secondsRunning > 0 ? static_cast<double>(frames) / secondsRunning : 0; }
    };

    // A curtain at least this opaque hides the pictures below it well enough to make them late.
    static constexpr float DarkCurtain = 0.6f;

    // A frame is never longer than this, however long the real frame took.
    static constexpr float MaxFrameTime = 0.25f;

    WindowBackend();
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Opens the window; false with the reason in Error() (no display, no GL ES 3, ...).
    bool Open(const Settings& settings);
    void Close();
    bool IsOpen() const { return window != nullptr; }
    const std::string& Error() const { return error; }

    // One frame: events, the world's step of deltaTime seconds, drawing. False once the window
    // was closed or the world quit. The frame is not shown until Present.
    bool StepAndDraw(float deltaTime);
    // Shows the drawn frame. A frame like the one shown is not shown again: while the scene is
    // still nothing is drawn or swapped.
    void Present();
    // Records what the current state shows, without stepping, and draws it when it differs from
    // what is shown (or after a resize or an expose).
    void Draw();

    // The frame of the last Draw (call between StepAndDraw and Present).
    Pixels ReadPixels();
    bool SaveScreenshot(const std::string& file);

    // Runs frames until the window closes or the world quits, at the world's target frame rate
    // with real frame times; with `frames`, that many frames of the fixed frame time and then a
    // screenshot when a file is given.
    bool Run(std::optional<int> frames = std::nullopt, const std::optional<std::string>& screenshot = std::nullopt);

    // The moment start-up time is measured from (default: construction).
    void SetStartTime(std::chrono::steady_clock::time_point time) { startTime = time; }
    const Statistics& Stats() const { return statistics; }
    SDL_Window* NativeWindow() const { return window; }
    int DrawCallsLastFrame() const { return drawCallsLastFrame; }
    // The textures of the open window (nullptr when closed).
    TextureCache* Textures() const { return textures.get(); }

private:
    // The front-most plain rectangle over the whole screen in a screen-space canvas (canvas
    // index, item index), or the canvas count when there is none.
    struct Curtain {
        size_t canvas;
        size_t item;
    };

    bool Fail(std::string reason);
    Curtain FindCurtain(int width, int height, float opacity) const;
    // Draws the recorded frame into the back buffer.
    void Render();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool videoStarted = false;
    std::shared_ptr<bool> contextAlive;
    std::string error;

    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<ShaderLibrary> shaders;
    std::unique_ptr<SpriteBatch> batch;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<WorldDrawer> worldDrawer;
    std::unique_ptr<CanvasDrawer> canvasDrawer;
    std::unique_ptr<EventPump> events;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<SdlSystemServices> services;

    std::chrono::steady_clock::time_point startTime;
    std::chrono::steady_clock::time_point openedAt;
    Statistics statistics;
    int drawCallsLastFrame = 0;
    // Kept across frames so that a steady frame allocates nothing.
    std::vector<UiCanvasDraw> canvases;
    std::vector<const UiCanvasDraw*> worldCanvases;
    bool latePictures = false;
    // The scene whose pictures were last prepared.
    int preparedScene = 0;
    int shownWidth = -1;
    int shownHeight = -1;
    bool frameNeedsShowing = false;
    bool backBufferHoldsFrame = false;
};

}  // namespace Engine
