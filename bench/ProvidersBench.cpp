#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/StoredSettings.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Generics/StoryResourceFolderManager.h"
#include "GameController/Hints/HintService.h"
#include "GameController/HintsProgress/SeenHintService.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomService.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// The game's own data files and a save folder of the benchmark's own, removed afterwards.
class BenchGame {
public:
    BenchGame()
        : saveFolder(std::filesystem::temp_directory_path() /
                     ("providers-bench-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()))) {
        Engine::Log::SetEchoToStderr(false);
        std::filesystem::create_directories(saveFolder);
        Engine::Paths::SetPersistentDataPath(saveFolder);
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Reset();
    }
    ~BenchGame() {
        Reset();
        std::error_code ignored;
        std::filesystem::remove_all(saveFolder, ignored);
    }

    static void Reset() {
        Game::ProviderRegistry::ResetAll();
        Engine::StoredSettings::ResetInstance();
    }

    const std::filesystem::path saveFolder;
};

// Every story half played: its checkpoints reached, a hundred puzzle states stored, its items
// owned and its hints seen; the chapter progress holds two stories.
void PlayEveryStory() {
    auto& controller = Game::GameController::Instance();
    for (const auto& path : Game::StoryResourceFolderManager::AllStoryPaths()) {
        auto* room = Game::RoomService::Instance().Find(path.ChapterFolder, path.StoryFolder);
        controller.SetCurrentScene(room->Scenes.front());
        for (const auto& [name, checkpoint] : controller.CheckpointService()->Checkpoints()) {
            controller.PlayerProgressService()->ReachCheckpoint(&checkpoint);
        }
        std::vector<std::string> keys, values;
        for (int i = 0; i < 100; ++i) {
            keys.push_back("Piece" + std::to_string(i) + "_State");
            values.push_back(i % 2 ? "DONE" : std::to_string(i) + ",0.5,0");
        }
        controller.EnvironmentStorage()->Set(keys, values);
        for (const auto& [name, item] : controller.ItemDefinitionService()->Items()) {
            controller.InventoryService()->AddItem(&item);
        }
        for (const auto& [name, hint] : controller.HintService()->Hints())
            controller.SeenHintService()->AddSeenHint(&hint);
    }
    Game::ChapterProgressService::Instance().SolveStory("Chapter8", "CatacombsStory");
}

// The first room scene made current in a run: every provider is built, reading the data files
// and the save files of all four stories, and the chapter progress the hub reads.
void FirstUse() {
    Game::GameController::Instance().UnderstandInitialSceneContext("HomeLivingRoom");
    benchmark::DoNotOptimize(Game::ChapterProgressService::Instance().AvailableChapters());
}

void BM_FirstUseOfProviders(benchmark::State& state, bool withSaves) {
    BenchGame game;
    if (withSaves) {
        PlayEveryStory();
        BenchGame::Reset();
    }
    for (auto _ : state) {
        FirstUse();
        state.PauseTiming();
        BenchGame::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_FirstUseOfProviders, FreshGame, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstUseOfProviders, EveryStoryPlayed, true)->Unit(benchmark::kMillisecond);

// The floor for the fresh game's first use: the same data files (each story's own, and the
// global texts once) read and parsed by the JSON library alone, into nothing.
void BM_ParseDataFilesAlone(benchmark::State& state) {
    std::vector<std::filesystem::path> files{std::filesystem::path(GAME_SOURCE_DIR) / "Data/global_languages.json"};
    for (const auto& path : Game::StoryResourceFolderManager::AllStoryPaths()) {
        const auto folder = std::filesystem::path(GAME_SOURCE_DIR) / "Data" / path.ChapterFolder / path.StoryFolder;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        }
    }
    for (auto _ : state) {
        for (const auto& file : files) {
            std::ifstream stream(file, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
            benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text, nullptr, false));
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ParseDataFilesAlone)->Unit(benchmark::kMillisecond);

// Later moves within a story only look the services up again.
void BM_SceneChangeWithinStory(benchmark::State& state) {
    BenchGame game;
    FirstUse();
    auto& controller = Game::GameController::Instance();
    const auto* room = controller.CurrentRoom();
    size_t next = 1;
    for (auto _ : state) {
        controller.SetCurrentScene(room->Scenes[next]);
        next = (next + 1) % room->Scenes.size();
    }
}
BENCHMARK(BM_SceneChangeWithinStory)->Unit(benchmark::kMicrosecond);

}  // namespace
