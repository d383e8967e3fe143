// What a room change and the start cost before a window draws anything, headless:
// - the load of a room scene (its file read, its objects made, their first-frame steps), warm;
// - the making of a room's pictures, one after another as a single thread would and on the
//   picture rasteriser's workers (SDL2_image, no GL), at a 1280 x 720 screen's size;
// - what the game does before its first frame: its types registered, the splash scene loaded
//   and stepped once.

#include "Chapters/GameTypes.h"
#include "Engine/Backends/PictureRasteriser.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Testing/TestWorld.h"
#include "GameController/Generics/ProviderRegistry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The largest rooms (by the pictures and objects they hold) and the fuse box.
const std::vector<std::string> Rooms{"TempleCourtyard", "DesertCentreBoard", "TempleTotem", "DesertPaintMachine",
                                     "CatacombsDepths", "DesertFuseBox"};

constexpr int ScreenHeight = 720;

void ResetGame() {
    Game::ProviderRegistry::ResetAll();
    Engine::StoredSettings::ResetInstance();
}

// A headless world with the game's types, for one benchmark run.
class BenchWorld {
public:
    BenchWorld() {
        Engine::Log::SetEchoToStderr(false);
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        ResetGame();
        Game::RegisterGameTypes();
    }
    ~BenchWorld() {
        world->GetWorld().Shutdown();
        world.reset();
        Engine::World::Reset();
        ResetGame();
    }
    Engine::Testing::TestWorld& operator*() { return *world; }

private:
    std::unique_ptr<Engine::Testing::TestWorld> world = std::make_unique<Engine::Testing::TestWorld>();
};

void BM_RoomLoad(benchmark::State& state, const std::string& room) {
    BenchWorld world;
    (*world).LoadScene(room);
    (*world).Step();
    for (auto _ : state) {
        (*world).GetWorld().LoadScene(room);
        (*world).Step();
    }
}

struct Picture {
    std::string file;
    Engine::Vector2 pixels;
};

// The SVG pictures of the room's sprite renderers, shown or not, at the size they cover.
std::vector<Picture> RoomPictures(const std::string& room) {
    BenchWorld world;
    (*world).LoadScene(room);
    (*world).Step();
    std::map<std::string, Engine::Vector2> largest;
    const Engine::Camera* camera = Engine::Camera::Main();
    const float pixelsPerUnit = camera && camera->orthographicSize != 0
                                    ? ScreenHeight / (2.0f * std::fabs(camera->orthographicSize))
                                    : 1.0f;
    for (const auto* renderer : (*world).GetWorld().FindObjectsOfType<Engine::SpriteRenderer>(true)) {
        const auto& sprite = renderer->GetSprite();
        if (!sprite || !sprite->IsVector() || !sprite->PictureFile()) continue;
        const Engine::Vector3 scale = renderer->GetTransform().LossyScale();
        const Engine::Rect rect = renderer->LocalRect();
        const Engine::Vector2 pixels{std::ceil(std::fabs(rect.width * scale.x) * pixelsPerUnit),
                                     std::ceil(std::fabs(rect.height * scale.y) * pixelsPerUnit)};
        Engine::Vector2& kept = largest[*sprite->PictureFile()];
        kept = {std::max(kept.x, std::max(1.0f, pixels.x)), std::max(kept.y, std::max(1.0f, pixels.y))};
    }
    std::vector<Picture> pictures;
    for (const auto& [file, pixels] : largest) pictures.push_back({file, pixels});
    return pictures;
}

void BM_RoomPictures(benchmark::State& state, const std::string& room) {
    const std::vector<Picture> pictures = RoomPictures(room);
    const int threads = static_cast<int>(state.range(0));
    Engine::PictureRasteriser rasteriser(threads);
    std::vector<std::shared_ptr<Engine::PendingPicture>> made;
    for (auto _ : state) {
        made.clear();
        for (const Picture& picture : pictures) made.push_back(rasteriser.Queue(picture.file, true, picture.pixels));
        for (const auto& picture : made) rasteriser.Wait(*picture);
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
}

void BM_StartToSplash(benchmark::State& state) {
    for (auto _ : state) {
        BenchWorld world;
        (*world).LoadScene("SplashScene");
        (*world).Step();
    }
}

void RegisterAll() {
    for (const std::string& room : Rooms) {
        benchmark::RegisterBenchmark(("BM_RoomLoad/" + room).c_str(), BM_RoomLoad, room)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_RoomPictures/" + room).c_str(), BM_RoomPictures, room)
            ->Arg(0)
            ->Arg(Engine::PictureRasteriser::DefaultThreads())
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

const int registered = (RegisterAll(), 0);

}  // namespace

BENCHMARK(BM_StartToSplash)->Unit(benchmark::kMillisecond);
