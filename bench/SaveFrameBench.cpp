// A tap's frame with a save: the player taps a lever, whose component stores its new state in the
// story's environment storage, as every puzzle piece does. The timed part is the frame of the
// release, the one that saves; the frame of the press and any wait for the disk between taps are
// not timed (a player taps far less often than a save takes). The save folder is the system
// temporary folder, on the machine's disk.
//
// Built in older trees as well, to measure the frame before saves left it.

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorageProvider.h"
#include "GameController/Generics/ProviderRegistry.h"

#if __has_include("Engine/Platform/SaveWriter.h")
#include "Engine/Platform/SaveWriter.h"
#define GAME_HAS_SAVE_WRITER 1
#endif

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

class LeverBehaviour : public Engine::Component {
public:
    void OnPointerUpAsButton() override {
        pulled = !pulled;
        Game::EnvironmentStorageProvider::Instance().GetStorage("Chapter9", "DesertStory")->Set("Lever", pulled ? "PULLED" : "UP");
    }

private:
    bool pulled = false;
};

void WaitForTheDisk() {
#ifdef GAME_HAS_SAVE_WRITER
    Engine::SaveWriter::Instance().Flush();
#endif
}

void BM_TapFrameWithASave(benchmark::State& state) {
    Engine::Testing::TestWorld world;
    Game::ProviderRegistry::ResetAll();
    Engine::Testing::PointerDriver pointer(world);
    Engine::Camera& camera = pointer.CreateMainCamera();
    Engine::GameObject& lever = world.CreateObject("Lever");
    lever.AddComponent<Engine::BoxCollider2D>().SetSize({2, 2});
    lever.AddComponent<LeverBehaviour>();

    // A story part-way through: entries of the shape the puzzles store.
    std::vector<std::string> keys;
    std::vector<std::string> values;
    for (int i = 0; i < state.range(0); ++i) {
        keys.push_back("DesertRoom" + std::to_string(i % 12) + "/Piece" + std::to_string(i) + "_State");
        values.push_back(i % 3 == 0 ? "DONE" : std::to_string(i * 0.25) + "," + std::to_string(i) + ",0");
    }
    Game::EnvironmentStorageProvider::Instance().GetStorage("Chapter9", "DesertStory")->Set(keys, values);
    world.Step(2);
    WaitForTheDisk();

    const auto screen = camera.WorldToScreenPoint({0, 0, 0});
    const Engine::Vector2 point{screen.x, screen.y};
    std::vector<double> frames;
    for (auto _ : state) {
        pointer.PressAt(point);
        world.Step();
        pointer.ReleaseAt(point);
        const auto begin = std::chrono::steady_clock::now();
        world.Step();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - begin).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds * 1e3);
        WaitForTheDisk();
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
        state.counters["max_ms"] = frames.back();
    }
    Game::ProviderRegistry::ResetAll();
}
BENCHMARK(BM_TapFrameWithASave)->Arg(40)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
