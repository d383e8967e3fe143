/*
 * Links the game controller's scene-change event to an animator trigger. The subscription is made
 * at start and held until destruction; the handler only sets the trigger and does not delay the
 * scene change itself.
 */
#include "Framework/Navigation/FadeInOutScript.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "GameController/GameController.h"

namespace Game {

void FadeInOutScript::OnStart() {
    animator = GetComponent<Engine::Animator>();
    if (!animator) {
        Engine::Log::Warning("FadeInOutScript on \"{0}\" has no Animator: scene changes play no fade.",
                             GetGameObject().Name());
    }
    // The callback captures this, so the subscription must not outlive the component; OnDestroy
    // resets it.
    sceneChangedSubscription =
        GameController::Instance().SceneChanged.Subscribe([this](void*, const Engine::EventArgs&) { SceneChanged(); });
}

void FadeInOutScript::SceneChanged() {
    // Without an animator the event still arrives here and does nothing.
    if (Engine::Animator* fade = animator.Get()) fade->SetTrigger(ExitSceneTrigger);
}

void FadeInOutScript::OnDestroy() { sceneChangedSubscription.Reset(); }

void FadeInOutScript::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<FadeInOutScript>("FadeInOutScript");
}

}  // namespace Game
