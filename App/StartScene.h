#pragma once

#include <optional>
#include <string>

namespace Game {

// The scene the game opens on: the splash scene, or one named on the command line.
class StartScene {
public:
    static constexpr const char* SplashScene = "SplashScene";
    static constexpr const char* TestSceneFolder = "Scenes/Test";

    // Adds every scene file of Scenes/Test/ to the scene table under its file name, unless the
    // table names it already (scenes for tests and tools).
    static void RegisterTestScenes();

    // The requested scene, else the splash scene; nothing (logged) when the table lacks it.
    static std::optional<std::string> Choose(const std::optional<std::string>& requested);
};

}  // namespace Game
