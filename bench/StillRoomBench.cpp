// One headless frame of a shipped room where nothing happens (the Home living room, settled after
// its fade in): the frame loop, layout, the hover test and the draw list a window would build.

#include "Chapters/GameTypes.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/UI/UiDrawList.h"
#include "GameController/Generics/ProviderRegistry.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_StillRoomFrame(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    {
        Engine::Testing::TestWorld world;
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Game::ProviderRegistry::ResetAll();
        Engine::StoredSettings::ResetInstance();
        Game::RegisterGameTypes();
        world.LoadScene("HomeLivingRoom");
        world.Step(120);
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
BENCHMARK(BM_StillRoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
