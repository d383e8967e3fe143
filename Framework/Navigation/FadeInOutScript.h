#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// The fading overlay of an engine scene: its animator plays the entry fade by itself and the
// exit fade on the trigger "ExitScene", set on every scene change.
class FadeInOutScript : public Engine::Component {
public:
    static constexpr const char* ExitSceneTrigger = "ExitScene";

    void SceneChanged();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::Animator> animator;
    Engine::Subscription sceneChangedSubscription;
};

}  // namespace Game
