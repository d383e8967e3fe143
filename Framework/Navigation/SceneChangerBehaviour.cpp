/*
 * Keeps the loaded engine scene in step with the controller's current scene, in both directions.
 * On creation it reports the loaded scene to the controller; afterwards each scene-change event is
 * compared with the remembered name, and either a load is requested or a pending one is cancelled.
 */
#include "Framework/Navigation/SceneChangerBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "GameController/GameController.h"
#include "GameController/Scenes/PictureNavigatorScene.h"

#include <memory>

namespace Game {

void SceneChangerBehaviour::OnCreate() {
    scene = Engine::World::Current().ActiveSceneName();
    GameController& controller = GameController::Instance();
    // The scene name is stored before subscribing because the handler compares against it, and
    // subscribing comes before the calls below so that a change they raise is handled too.
    sceneChangedSubscription =
        controller.SceneChanged.Subscribe([this](void*, const Engine::EventArgs&) { OnSceneChanged(); });
    controller.UnderstandInitialSceneContext(scene);
    TakeOverLoadedPlace();
}

void SceneChangerBehaviour::TakeOverLoadedPlace() {
    GameController& controller = GameController::Instance();
    const auto& current = controller.CurrentScene();
    // Nothing to take over when there is no current scene or it already belongs to this engine
    // scene.
    if (!current || current->SceneName() == scene) return;
    // The temporary hub scene serves only to supply its engine scene name for the comparison.
    if (scene == PictureNavigatorScene().SceneName()) controller.SetCurrentScene(std::make_shared<PictureNavigatorScene>());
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
