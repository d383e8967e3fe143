// Times room changes in a real window, as the game makes them: from the splash scene, settled,
// each room named is loaded in turn (a first visit: a fresh save folder), and one line is printed
// for it, in milliseconds:
//   <room> load=<the frame that loads it> longest=<longest frame after it> settled=<from the
//   change to the last frame before a still spell>
// The frames keep the game's pace (60 a second, real frame times). Run on a display (Xvfb):
//   build/release/room_entry --root <checkout> --save <empty folder> <room>...
// It uses only what the window and the world have long offered, so that it also builds against
// older revisions of the game for comparisons.
#include "Chapters/GameTypes.h"
#include "Engine/Backends/WindowBackend.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// The game shows pictures under a dark fade as they are made; revisions without that just wait.
template <typename Settings>
auto AllowLatePictures(Settings& settings, int) -> decltype(settings.latePictures = true, void()) {
    settings.latePictures = true;
}
template <typename Settings>
void AllowLatePictures(Settings&, long) {}

// A still spell this long ends a change.
constexpr double QuietMilliseconds = 400;
constexpr double LongestChangeMilliseconds = 5000;

struct Change {
    double loadFrame = 0;
    double longest = 0;
    double settled = 0;
};

class Runner {
public:
    explicit Runner(Engine::WindowBackend& backend) : backend(backend) {}

    // Frames until nothing new was shown for a while (or the limit), from the moment asked.
    Change Settle() {
        Change change;
        const Clock::time_point start = Clock::now();
        Clock::time_point lastShown = start;
        for (int frame = 0;; ++frame) {
            const Clock::time_point begin = Clock::now();
            const uint64_t shownBefore = backend.Stats().presented;
            const float deltaTime = std::min(Engine::WindowBackend::MaxFrameTime, static_cast<float>(Milliseconds(begin - last) / 1000));
            last = begin;
            backend.StepAndDraw(deltaTime);
            backend.Present();
            const Clock::time_point end = Clock::now();
            const double took = Milliseconds(end - begin);
            if (frame == 0) {
                change.loadFrame = took;
            } else {
                change.longest = std::max(change.longest, took);
            }
            if (backend.Stats().presented != shownBefore) lastShown = end;
            if (Milliseconds(end - lastShown) >= QuietMilliseconds || Milliseconds(end - start) >= LongestChangeMilliseconds) break;
            due += std::chrono::microseconds(16667);
            if (due > Clock::now()) {
                std::this_thread::sleep_until(due);
            } else {
                due = Clock::now();
            }
        }
        change.settled = Milliseconds(lastShown - start);
        return change;
    }

private:
    Engine::WindowBackend& backend;
    Clock::time_point last = Clock::now();
    Clock::time_point due = Clock::now();
};

}  // namespace

int main(int argc, char** argv) {
    std::string root;
    std::string save;
    std::vector<std::string> rooms;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc) {
            root = argv[++i];
        } else if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc) {
            save = argv[++i];
        } else {
            rooms.emplace_back(argv[i]);
        }
    }
    if (root.empty() || save.empty() || rooms.empty()) {
        std::fprintf(stderr, "usage: room_entry --root <checkout> --save <empty folder> <room>...\n");
        return 2;
    }
    Engine::Log::SetEchoToStderr(false);
    Engine::Paths::SetResourceRoot(root);
    Engine::Paths::SetPersistentDataPath(save);
    Game::RegisterGameTypes();
    Engine::WindowBackend backend;
    Engine::WindowBackend::Settings settings;
    settings.audio = false;
    AllowLatePictures(settings, 0);
    if (!backend.Open(settings)) {
        std::fprintf(stderr, "room_entry: %s\n", backend.Error().c_str());
        return 1;
    }
    Engine::World& world = Engine::World::Current();
    Runner runner(backend);
    for (const std::string& room : rooms) {
        world.LoadScene("SplashScene");
        runner.Settle();
        world.LoadScene(room);
        const Change change = runner.Settle();
        std::printf("%s load=%.0f longest=%.0f settled=%.0f\n", room.c_str(), change.loadFrame, change.longest, change.settled);
        std::fflush(stdout);
    }
    world.Shutdown();
    backend.Close();
    return 0;
}
