/*
 * Swaps the engine's process-wide state (paths, resource overrides, asset cache, settings, clock,
 * random numbers, current world) for a fresh one on construction, and on destruction clears it
 * again and puts the two roots back. Because that state is shared by the whole process, two
 * instances must not overlap. The remaining methods forward to the current world; scene text
 * becomes a resource override, is registered under its scene name and is then loaded from there.
 */
#include "Engine/Testing/TestWorld.h"

#include "Engine/Core/AssetCache.h"
#include "Engine/Core/CoreTypes.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Random.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Platform/SaveWriter.h"
#include "Engine/Platform/StoredSettings.h"

#include <atomic>
#include <random>
#include <unistd.h>

namespace Engine::Testing {
namespace {

constexpr int TestRandomSeed = 12345;

// The process id and the random number keep parallel test processes apart, the counter keeps apart
// several worlds made in one process.
std::filesystem::path MakeTemporaryFolder() {
    static std::atomic<int> counter{0};
    const auto folder = std::filesystem::temp_directory_path() /
                        ("engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()) + "-" +
                         std::to_string(counter++));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

TestWorld::TestWorld()
    : persistentPath(MakeTemporaryFolder()),
      previousPersistentPath(Paths::PersistentDataPath()),
      previousResourceRoot(Paths::ResourceRoot()) {
    Engine::Log::SetEchoToStderr(false);
    Paths::SetPersistentDataPath(persistentPath);
    Resources::ClearOverrides();
    AssetCache::Instance().Clear();
    StoredSettings::ResetInstance();
    Clock::Reset();
    Random::Seed(TestRandomSeed);
    RegisterCoreTypes();
    World::Reset();
}

TestWorld::~TestWorld() {
    // The world is reset first, while the paths, settings and cache that its teardown may use are
    // still those of the test.
    World::Reset();
    AssetCache::Instance().Clear();
    Resources::ClearOverrides();
    StoredSettings::ResetInstance();
    // Every save is written before the folder goes, and no problem carries over to the next test.
    SaveWriter::ResetInstance();
    Clock::Reset();
    Paths::SetPersistentDataPath(previousPersistentPath);
    Paths::SetResourceRoot(previousResourceRoot);
    // With an error code the removal reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(persistentPath, ignored);
    Engine::Log::SetEchoToStderr(true);
}

GameObject& TestWorld::CreateObject(std::string name, GameObject* parent) {
    return GetWorld().CreateObject(std::move(name), parent);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) GetWorld().Step(frameTime);
}

void TestWorld::StepSeconds(double seconds) {
    // Only whole frames are stepped: 0.6 seconds at a frame time of 0.25 take three frames and end
    // at 0.75. The small tolerance below keeps rounding in the summed time from costing one more
    // frame.
    const double end = GetWorld().Time() + seconds;
    while (GetWorld().Time() + 1e-9 < end) GetWorld().Step(frameTime);
}

void TestWorld::SetResource(const std::string& resourcePath, std::string text) {
    Resources::SetOverride(resourcePath, std::move(text));
}

void TestWorld::AddScene(const std::string& sceneName, std::string json) {
    const std::string path = "Tests/" + sceneName;
    Resources::SetOverride(path, std::move(json));
    GetWorld().Scenes().Register(sceneName, path);
}

void TestWorld::LoadScene(const std::string& sceneName) {
    GetWorld().LoadScene(sceneName);
    // The call above leaves the load pending; this carries it out without stepping a frame.
    GetWorld().FinishPendingSceneLoad();
}

void TestWorld::LoadSceneText(const std::string& sceneName, std::string json) {
    AddScene(sceneName, std::move(json));
    LoadScene(sceneName);
}

// A path is split at its first slash: "Room/Door/Lock" looks for an object named "Room" and then
// for "Door/Lock" below it. If that "Room" has no such child, the search goes on with the next
// object of the same name. The first match is kept.
GameObject* TestWorld::FindAny(std::string_view nameOrPath) const {
    GameObject* found = nullptr;
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    GetWorld().ForEachObject(
        [&](GameObject& object) {
            if (found || object.Name() != first) return;
            if (slash == std::string_view::npos) {
                found = &object;
            } else if (Transform* child = object.GetTransform().Find(nameOrPath.substr(slash + 1))) {
                found = &child->GetGameObject();
            }
        },
        true);
    return found;
}

}  // namespace Engine::Testing
