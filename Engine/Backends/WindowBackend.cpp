/*
 * Runs the game in an SDL window with an OpenGL ES 3 context. Open builds the drawing objects on
 * top of the context and Close takes them down while it is still current. For each frame,
 * StepAndDraw steps the world and records it into the batch, Render sends the recording to GL only
 * when it has to be shown, and Present swaps the buffers. Two flags link these steps:
 * frameNeedsShowing asks Present for a swap, and backBufferHoldsFrame tells ReadPixels whether it
 * must render again first.
 */
#include "Engine/Backends/WindowBackend.h"

#include "Engine/Backends/CanvasDrawer.h"
#include "Engine/Backends/EventPump.h"
#include "Engine/Backends/FontLibrary.h"
#include "Engine/Backends/SdlAudio.h"
#include "Engine/Backends/SdlSystemServices.h"
#include "Engine/Backends/ShaderLibrary.h"
#include "Engine/Backends/TextureCache.h"
#include "Engine/Backends/WorldDrawer.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/System.h"
#include "Engine/UI/UiDrawList.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>
#include <thread>

namespace Engine {
namespace {

// Each context gets its own serial, so that textures kept on sprites from an earlier window
// are made again.
uint64_t NextContextSerial() {
    // The first serial handed out is 1, so the 0 a new SpriteTexture starts with matches no
    // context.
    static uint64_t serial = 0;
    return ++serial;
}

constexpr const char* NoDisplay = "there is no display (DISPLAY and WAYLAND_DISPLAY are not set)";

bool IsInvisibleDriver(const char* driver) {
    // SDL returns null when no video driver is running, and strcmp cannot take null, so that is
    // tested first.
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

double SecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

WindowBackend::WindowBackend() : startTime(std::chrono::steady_clock::now()) {}

WindowBackend::~WindowBackend() { Close(); }

// Undoes whatever Open had made so far; Close tests each part, so this can be called from any
// step. The reason is a finished string by then, so cleanup cannot overwrite the SDL error text in
// it.
bool WindowBackend::Fail(std::string reason) {
    error = std::move(reason);
    Close();
    return false;
}

bool WindowBackend::Open(const Settings& settings) {
    // A second call keeps the open window and ignores the new settings.
    if (window) return true;
    error.clear();
    const char* requestedDriver = SDL_getenv("SDL_VIDEODRIVER");
    const bool driverRequested = requestedDriver && *requestedDriver;
    const bool noDisplayVariable = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
#if defined(__linux__) && !defined(__ANDROID__)
    // Android defines __linux__ too but uses neither variable, hence the extra condition. A driver
    // asked for by name is let through, so off-screen runs work without a display.
    if (noDisplayVariable && !driverRequested) return Fail(NoDisplay);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return Fail(std::string("no display could be opened (") + SDL_GetError() + ")");
    }
    // Set as soon as SDL has started, so that a failure further down makes Close shut these
    // subsystems down again.
    videoStarted = true;
    // Without a display SDL falls back to drawing off screen, where nobody would see the game;
    // that is only right when asked for.
    if (IsInvisibleDriver(SDL_GetCurrentVideoDriver()) && !driverRequested) {
        return Fail(noDisplayVariable ? NoDisplay : "no display could be opened");
    }

    // SDL reads these attributes when it creates the window and context, so they have to come
    // first. The stencil bits hold the sprite masks.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown");

    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return Fail(std::string("the window could not be made (") + SDL_GetError() + ")");
    context = SDL_GL_CreateContext(window);
    if (!context) return Fail(std::string("OpenGL ES 3 is not available (") + SDL_GetError() + ")");
    SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context));
    // epoxy gives ten times the major version plus the minor, so 3.0 is 30. It asks the current
    // context, so this must follow SDL_GL_MakeCurrent.
    if (epoxy_gl_version() < 30) return Fail("the GL context is older than OpenGL ES 3.0");
    // When vsync is unwanted or refused the interval is set to 0 explicitly, and the schedule in
    // Run paces the loop.
    if (!settings.vsync || SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    contextAlive = std::make_shared<bool>(true);

    // Built in order of dependence: the texture cache keeps a reference to the fonts, and the
    // drawers are given the batch, textures and shaders. Close releases them in reverse.
    fonts = std::make_unique<FontLibrary>();
    shaders = std::make_unique<ShaderLibrary>();
    if (!shaders->Build()) return Fail("the sprite shader could not be built");
    batch = std::make_unique<SpriteBatch>();
    batch->Build();
    textures = std::make_unique<TextureCache>(*fonts, contextAlive, NextContextSerial());
    textures->SetBudget(settings.textureBudgetBytes);
    latePictures = settings.latePictures;
    // Forgets the scene prepared for an earlier window, whose textures belong to another context.
    preparedScene = 0;
    worldDrawer = std::make_unique<WorldDrawer>(*batch, *textures, *shaders);
    canvasDrawer = std::make_unique<CanvasDrawer>(*batch, *textures, *shaders);
    events = std::make_unique<EventPump>(window);

    services = std::make_unique<SdlSystemServices>();
    System::SetServices(services.get());
    if (settings.audio) {
        audio = std::make_unique<SdlAudio>();
        // Sound is optional: if it cannot be opened, the game runs without it.
        if (!audio->Open()) audio.reset();
    }

    // Draws are layered by their recorded order, so no depth test is used, and without culling
    // triangles of either winding show.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: drawing at alpha 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Log::Info("Window {0}x{1} with {2} on {3}", events->Width(), events->Height(),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    openedAt = std::chrono::steady_clock::now();
    statistics = {};
    // No real size is -1, so the first Draw counts as a size change.
    shownWidth = shownHeight = -1;
    backBufferHoldsFrame = frameNeedsShowing = false;
    return true;
}

// Each part is tested or reset as it goes, so a repeated call, such as the destructor's after a
// failed Open, does nothing more.
void WindowBackend::Close() {
    if (audio) audio->Close();
    audio.reset();
    // Cleared before the object is destroyed, since System was given a plain pointer to it.
    if (services) System::SetServices(nullptr);
    services.reset();
    if (window && statistics.frames > 0) {
        Log::Info("{0} frames in {1:.1f} s: {2:.1f} frames per second, {3} of them new pictures", statistics.frames,
                  statistics.secondsRunning, statistics.FramesPerSecond(), statistics.presented);
    }
    // GL objects go while their context is current; textures kept elsewhere are told it is gone.
    events.reset();
    canvasDrawer.reset();
    worldDrawer.reset();
    textures.reset();
    batch.reset();
    shaders.reset();
    fonts.reset();
    // The flag is shared, so the value itself must change; dropping only this pointer would leave
    // other holders reading true.
    if (contextAlive) *contextAlive = false;
    contextAlive.reset();
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    context = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    // SDL counts subsystem starts, so this runs only to match a start that succeeded.
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted = false;
}

bool WindowBackend::StepAndDraw(float deltaTime) {
    if (!window) return false;
    World& world = World::Current();
    // Quitting is only requested here; the loop ends once the world reports that it has shut down.
    // That is tested again after Step, which may have done it, so that a world that is gone is not
    // drawn.
    if (!events->Pump() || System::QuitRequested()) world.RequestQuit();
    if (world.HasShutDown()) return false;
    world.Step(deltaTime);
    if (world.HasShutDown()) return false;
    Draw();
    return true;
}

void WindowBackend::Draw() {
    if (!window) return;
    events->RefreshScreenSize();
    const int width = events->Width();
    const int height = events->Height();
    batch->BeginFrame();
    World& world = World::Current();
    // A window without area records an empty frame, while both EndFrame calls below still run.
    if (width > 0 && height > 0) {
        // A new scene's pictures are all started at once, on the rasteriser's threads.
        if (world.ActiveScene().Serial() != preparedScene) {
            preparedScene = world.ActiveScene().Serial();
            worldDrawer->PrepareScene(world, height);
        }
        // FindCurtain searches this list, so it is collected first.
        CollectUiDrawList(canvases);
        const Curtain opaque = FindCurtain(width, height, 1.0f);
        // A canvas index equal to canvases.size() means no curtain. With late pictures turned off
        // the dark curtain gets that value, so every picture is waited for.
        const Curtain dark = latePictures ? FindCurtain(width, height, DarkCurtain) : Curtain{canvases.size(), 0};
        // Under an opaque curtain nothing shows: only what is above it is drawn, and no picture
        // below it is waited for; under a dark one pictures are shown once they are made.
        textures->AllowLatePictures(dark.canvas < canvases.size());
        size_t firstCanvas = opaque.canvas;
        size_t firstItem = opaque.item;
        // With an opaque curtain at canvas 2, item 5, the world is skipped and drawing starts at
        // that item, then goes on with canvas 3 from its first item. Without one, the start goes
        // back to 0, as the index past the end would draw nothing.
        if (opaque.canvas == canvases.size()) {
            worldCanvases.clear();
            for (const UiCanvasDraw& canvas : canvases) {
                if (!canvas.screenSpace) worldCanvases.push_back(&canvas);
            }
            worldDrawer->Draw(world, width, height, worldCanvases, *canvasDrawer);
            firstCanvas = firstItem = 0;
        }
        for (size_t c = firstCanvas; c < canvases.size(); ++c) {
            // Waiting resumes for the whole canvas that holds the dark curtain, so the curtain and
            // what lies above it are complete.
            if (c == dark.canvas) textures->AllowLatePictures(false);
            if (canvases[c].screenSpace) canvasDrawer->DrawScreenCanvas(canvases[c], width, height, c == firstCanvas ? firstItem : 0);
        }
        textures->AllowLatePictures(false);
    }
    const bool changed = batch->EndFrame();
    textures->EndFrame();
    // A frame like the one on screen is not drawn again, unless the window lost what it showed.
    const bool sizeChanged = width != shownWidth || height != shownHeight;
    // The count of presented frames is 0 until the first swap, so the first frame is shown even if
    // its recording is empty. The flag is overwritten on each Draw: without a Present in between,
    // a still frame would cancel the swap of a changed one before it.
    frameNeedsShowing = changed || sizeChanged || events->TakeExposed() || !statistics.presented;
    if (frameNeedsShowing) Render();
}

// Searches from the last canvas and item backwards, so the topmost covering item is found. The
// index is tested before it is lowered: three canvases are visited as 2, 1, 0, and the unsigned
// counter does not wrap inside the loop.
WindowBackend::Curtain WindowBackend::FindCurtain(int width, int height, float opacity) const {
    for (size_t c = canvases.size(); c-- > 0;) {
        if (!canvases[c].screenSpace) continue;
        for (size_t i = canvases[c].items.size(); i-- > 0;) {
            if (CanvasDrawer::CoversScreen(canvases[c].items[i], width, height, opacity)) return {c, i};
        }
    }
    return {canvases.size(), 0};
}

void WindowBackend::Render() {
    const int width = events->Width();
    const int height = events->Height();
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    // glClear obeys the stencil write mask, so all bits are opened first; otherwise old sprite
    // masks could survive.
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The batch keeps its recording, so Render can be repeated without a new Draw, as ReadPixels
    // does.
    batch->Submit();
    drawCallsLastFrame = batch->DrawCalls();
    backBufferHoldsFrame = true;
    shownWidth = width;
    shownHeight = height;
}

void WindowBackend::Present() {
    if (!window) return;
    if (frameNeedsShowing) {
        SDL_GL_SwapWindow(window);
        frameNeedsShowing = false;
        // After a swap the back buffer's content is undefined.
        backBufferHoldsFrame = false;
        ++statistics.presented;
    }
    // Unchanged frames count here too, though not as presented, so the frame rate measures the
    // loop rather than the swaps.
    const auto now = std::chrono::steady_clock::now();
    ++statistics.frames;
    statistics.secondsRunning = SecondsBetween(openedAt, now);
    if (!statistics.firstFrameSeconds) {
        // Measured from the construction of the backend, not from openedAt, so the time spent in
        // Open is included.
        statistics.firstFrameSeconds = SecondsBetween(startTime, now);
        Log::Info("First frame shown {0:.0f} ms after start", *statistics.firstFrameSeconds * 1000.0);
    }
}

WindowBackend::Pixels WindowBackend::ReadPixels() {
    Pixels pixels;
    if (!window) return pixels;
    // A frame that was not drawn again is on screen, not in the back buffer.
    if (!backBufferHoldsFrame) Render();
    pixels.width = events->Width();
    pixels.height = events->Height();
    std::vector<uint8_t> bottomUp(static_cast<size_t>(pixels.width) * pixels.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    pixels.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(pixels.width) * 4;
    // GL returns the bottom row first and pictures start at the top: at height 3, row 0 is copied
    // from row 2.
    for (int y = 0; y < pixels.height; ++y) {
        std::memcpy(pixels.rgba.data() + static_cast<size_t>(y) * row,
                    bottomUp.data() + static_cast<size_t>(pixels.height - 1 - y) * row, row);
    }
    return pixels;
}

bool WindowBackend::SaveScreenshot(const std::string& file) {
    Pixels pixels = ReadPixels();
    if (pixels.rgba.empty()) return false;
    // The surface uses the memory of pixels without copying it, so pixels must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32,
                                                              pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // The frame is shown opaque, whatever alpha the drawing left in the buffer.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(surface);
    const bool saved = opaque && IMG_SavePNG(opaque, file.c_str()) == 0;
    if (opaque) SDL_FreeSurface(opaque);
    if (saved) {
        Log::Info("Screenshot written to {0}", file);
    } else {
        Log::Error("The screenshot could not be written to {0}: {1}", file, IMG_GetError());
    }
    return saved;
}

// Without a frame count this runs until the world shuts down. The result is false only when a
// screenshot was asked for and none was saved.
bool WindowBackend::Run(std::optional<int> frames, const std::optional<std::string>& screenshot) {
    using Clock = std::chrono::steady_clock;
    bool shot = false;
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    for (int frame = 0; !frames || frame < *frames; ++frame) {
        const Clock::time_point begin = Clock::now();
        World& world = World::Current();
        // A fixed number of frames is stepped with the fixed frame time, so that it shows the same each run.
        const bool fixedStep = frames.has_value() || frame == 0;
        const float deltaTime =
            fixedStep ? world.TargetFrameTime() : std::min(MaxFrameTime, static_cast<float>(SecondsBetween(last, begin)));
        last = begin;
        if (!StepAndDraw(deltaTime)) break;
        // Taken before Present, while the back buffer still holds the frame. With 10 frames this
        // is frame 9.
        if (screenshot && frames && frame + 1 == *frames) shot = SaveScreenshot(*screenshot);
        Present();
        if (!frames) {
            // Vsync usually paces the loop; this keeps the target rate where it does not, against
            // a schedule so that sleeping late does not slow the game down.
            due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(World::Current().TargetFrameTime()));
            const Clock::time_point now = Clock::now();
            if (due > now) {
                std::this_thread::sleep_until(due);
            } else {
                // When behind, the schedule restarts from now; otherwise the loop would rush
                // through frames without sleeping to catch up.
                due = now;
            }
        }
    }
    if (screenshot && !shot) {
        // Fewer frames than asked for means the game quit early. Without a count the limit is 0,
        // so this message is not logged.
        if (statistics.frames < static_cast<uint64_t>(frames.value_or(0))) {
            Log::Error("The game quit after {0} frames, before the screenshot was taken", statistics.frames);
        }
        return false;
    }
    return true;
}

}  // namespace Engine
