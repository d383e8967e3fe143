/*
 * Turns one collider on or off from two independent conditions, the credits panel and the
 * zoomed-in view. Each setter hands its own flag to a shared update that works out the collider
 * from both.
 */
#include "Framework/ChapterSelection/ClickBarrierBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"

namespace Game {

void ClickBarrierBehaviour::ShowCreditsPanel(bool value) { UpdateStateAbstract(showCreditsPanel, value); }

void ClickBarrierBehaviour::IsZoomedIn(bool value) { UpdateStateAbstract(isZoomedIn, value); }

void ClickBarrierBehaviour::UpdateStateAbstract(bool& flag, bool value) {
    flag = value;
    UpdateState();
}

void ClickBarrierBehaviour::UpdateState() {
    // Closing the credits while zoomed in gives false || true, so the barrier stays up until the
    // zoom ends as well.
    if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(showCreditsPanel || isZoomedIn);
}

void ClickBarrierBehaviour::OnStart() {
    if (!GetComponent<Engine::Collider2D>()) {
        Engine::Log::Warning("The hub's click barrier \"{0}\" has no collider: it blocks nothing.",
                             GetGameObject().Name());
    }
    // Both flags begin as false, so the collider starts disabled unless a setter has already run.
    UpdateState();
}

void ClickBarrierBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ClickBarrierBehaviour>("ClickBarrierBehaviour")
        .Method("ShowCreditsPanel", &ClickBarrierBehaviour::ShowCreditsPanel)
        .Method("IsZoomedIn", &ClickBarrierBehaviour::IsZoomedIn)
        .Method("UpdateState", &ClickBarrierBehaviour::UpdateState);
}

}  // namespace Game
