// One headless frame of a shipped room where nothing happens (the Home living room, settled after
// its fade in): the frame loop, layout, the hover test and the draw list a window would build.
// Also the same with the pointer resting over the room, as a mouse does over a window: the hover
// test then runs every frame.

#include "Chapters/GameTypes.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/UI/UiDrawList.h"
#include "GameController/Generics/ProviderRegistry.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void RunStillRoom(benchmark::State& state, bool pointerResting) {
    Engine::Log::SetEchoToStderr(false);
    {
        Engine::Testing::TestWorld world;
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Game::ProviderRegistry::ResetAll();
        Engine::StoredSettings::ResetInstance();
        Game::RegisterGameTypes();
        world.LoadScene("HomeLivingRoom");
        world.Step(120);
        if (pointerResting) {
            Engine::Input::Push(Engine::InputEvent::PointerMove({700, 500}));
            world.Step();
        }
        std::vector<Engine::UiCanvasDraw> canvases;
        for (auto _ : state) {
            world.Step();
            Engine::CollectUiDrawList(canvases);
            benchmark::DoNotOptimize(canvases.data());
        }
        world.GetWorld().Shutdown();
    }
    Engine::World::Reset();
    Game::ProviderRegistry::ResetAll();
}

void BM_StillRoomFrame(benchmark::State& state) { RunStillRoom(state, false); }
void BM_StillRoomFramePointerResting(benchmark::State& state) { RunStillRoom(state, true); }
BENCHMARK(BM_StillRoomFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillRoomFramePointerResting)->Unit(benchmark::kMicrosecond);

}  // namespace
