/*
 * Puts the scene files of the test folder into the world's scene table and picks the opening scene
 * by looking it up there, so registration has to run first for a test scene to be found.
 */
#include "App/StartScene.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"

#include <filesystem>

namespace Game {

void StartScene::RegisterTestScenes() {
    auto& table = Engine::World::Current().Scenes();
    std::error_code error;
    const std::filesystem::path folder = Engine::Paths::ResourceRoot() / TestSceneFolder;
    // With the error code, a missing folder gives an empty range instead of an exception, and
    // nothing is registered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        if (!table.Contains(name)) table.Register(name, std::string(TestSceneFolder) + "/" + name);
    }
}

std::optional<std::string> StartScene::Choose(const std::optional<std::string>& requested) {
    const std::string name = requested.value_or(SplashScene);
    if (Engine::World::Current().Scenes().Contains(name)) return name;
    Engine::Log::Error("The scene \"{0}\" is not in the scene table (Scenes/scenes.json) nor in {1}/", name, TestSceneFolder);
    return std::nullopt;
}

}  // namespace Game
