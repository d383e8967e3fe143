#include "Framework/Navigation/SceneChangerBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "GameController/GameController.h"

namespace Game {

void SceneChangerBehaviour::OnCreate() {
    scene = Engine::World::Current().ActiveSceneName();
    GameController& controller = GameController::Instance();
    sceneChangedSubscription =
        controller.SceneChanged.Subscribe([this](void*, const Engine::EventArgs&) { OnSceneChanged(); });
    controller.UnderstandInitialSceneContext(scene);
}

void SceneChangerBehaviour::OnSceneChanged() {
    const auto& current = GameController::Instance().CurrentScene();
    if (!current) return;
    Engine::World& world = Engine::World::Current();
    if (current->SceneName() != scene) {
        world.LoadScene(current->SceneName());
    } else {
        world.CancelPendingSceneLoad();
    }
}

void SceneChangerBehaviour::OnDestroy() { sceneChangedSubscription.Reset(); }

void SceneChangerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SceneChangerBehaviour>("SceneChangerBehaviour");
}

}  // namespace Game
