#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Sequence.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// The scene the game starts on: sets the frame rate, waits, then loads the next engine scene
// (the book scene). It does not touch the game state.
class SplashScreenBehaviour : public Engine::Component {
public:
    // Editor fields.
    float timeToWait = 0;
    std::string sceneToLoad;
    int frameRate = 60;

    Engine::Sequence LoadBookScene();

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
