/*
 * Times the environment storage on files in a temporary folder: loading stories' saves through the
 * provider, and setting one value in a storage that already holds others. Each benchmark first
 * makes a BenchSaveFolder, which redirects the persistent path and resets the providers, so that
 * the storages created after it work in that folder. Fill gives them entries before the timing
 * starts.
 */
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorageProvider.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Generics/StoryResourceFolderManager.h"

#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A save folder of its own for one benchmark, removed afterwards.
class BenchSaveFolder {
public:
    BenchSaveFolder()
        : path(std::filesystem::temp_directory_path() /
               ("env-bench-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()))) {
        Engine::Log::SetEchoToStderr(false);
        std::filesystem::create_directories(path);
        Engine::Paths::SetPersistentDataPath(path);
        Game::ProviderRegistry::ResetAll();
    }
    ~BenchSaveFolder() {
        Game::ProviderRegistry::ResetAll();
        // With an error code remove_all reports a failure instead of throwing, which in this
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path path;
};

// Entries shaped like the stories' own: object keys and short marker or position values.
void Fill(Game::EnvironmentStorage& storage, int count) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    for (int i = 0; i < count; ++i) {
        // Entry 13 becomes Scene1/PuzzlePiece13_State with the value 3.250000,13,0; the running
        // number keeps the keys distinct.
        keys.push_back("Scene" + std::to_string(i % 12) + "/PuzzlePiece" + std::to_string(i) + "_State");
        values.push_back(i % 3 == 0 ? "DONE" : std::to_string(i * 0.25) + "," + std::to_string(i) + ",0");
    }
    storage.Set(keys, values);
}

// Has to name the place where the provider looks, or the load benchmark does not find its 1,000
// entries and reports an error.
std::string SavePath(const Game::StoryPath& story) {
    return story.ChapterFolder + "/" + story.StoryFolder + "/" + Game::EnvironmentStorage::FileName;
}

void BM_LoadFourStoriesOf1000Entries(benchmark::State& state) {
    BenchSaveFolder folder;
    for (const auto& story : Game::StoryResourceFolderManager::AllStoryPaths()) {
        Game::EnvironmentStorage storage(SavePath(story));
        Fill(storage, 1000);
    }
    size_t loaded = 0;
    for (auto _ : state) {
        // Drops the providers of the previous iteration, so that each one starts from the files
        // again.
        Game::ProviderRegistry::ResetAll();
        auto& provider = Game::EnvironmentStorageProvider::Instance();
        loaded = provider.GetStorage("Chapter10", "TempleStory")->Entries().Size();
        benchmark::DoNotOptimize(loaded);
    }
    if (loaded != 1000) state.SkipWithError("the storages did not load their entries");
    state.counters["entries"] = 4000;
}
BENCHMARK(BM_LoadFourStoriesOf1000Entries)->Unit(benchmark::kMillisecond);

void BM_SetWithSave(benchmark::State& state) {
    BenchSaveFolder folder;
    Game::EnvironmentStorage storage("Chapter9/DesertStory/environment_storage.json");
    Fill(storage, static_cast<int>(state.range(0)));
    int turn = 0;
    // Consecutive values differ, as 359 is followed by 0, so no call sets the value that is
    // already stored.
    for (auto _ : state) storage.Set("DialPosition", std::to_string(++turn % 360));
    state.counters["entries"] = static_cast<double>(storage.Entries().Size());
}
BENCHMARK(BM_SetWithSave)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
