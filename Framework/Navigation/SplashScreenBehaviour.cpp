/*
 * Applies the frame rate, waits for a set time and then loads the next engine scene directly
 * through the world, without going through the game controller.
 */
#include "Framework/Navigation/SplashScreenBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"

namespace Game {

void SplashScreenBehaviour::OnStart() {
    Engine::World::Current().SetTargetFrameRate(frameRate);
    StartSequence(LoadBookScene());
}

Engine::Sequence SplashScreenBehaviour::LoadBookScene() {
    // The coroutine suspends here, so OnStart returns at once; sceneToLoad is read only after the
    // wait.
    co_await Engine::WaitForSeconds(timeToWait);
    Engine::World::Current().LoadScene(sceneToLoad);
}

void SplashScreenBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SplashScreenBehaviour>("SplashScreenBehaviour")
        .Field("timeToWait", &SplashScreenBehaviour::timeToWait)
        .Field("sceneToLoad", &SplashScreenBehaviour::sceneToLoad)
        .Field("frameRate", &SplashScreenBehaviour::frameRate);
}

}  // namespace Game
