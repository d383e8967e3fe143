#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Platform/Event.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// One per engine scene that takes part in scene changes. At its creation it tells GameController
// which engine scene was loaded (so the first scene of a run becomes current), and from then on
// it loads the engine scene of every new current scene that another engine scene shows.
class SceneChangerBehaviour : public Engine::Component {
public:
    // The engine scene this component belongs to.
    const std::string& Scene() const { return scene; }

    // Loads the current scene's engine scene when it is not this one. A change back to this
    // engine scene cancels a load asked for earlier in the frame, so the last change wins.
    void OnSceneChanged();

    void OnCreate() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // The book opens onto the hub by loading the hub's engine scene directly; the hub then
    // becomes the current place (the book itself is known as the hub's place, as at first).
    void TakeOverLoadedPlace();

    std::string scene;
    Engine::Subscription sceneChangedSubscription;
};

}  // namespace Game
