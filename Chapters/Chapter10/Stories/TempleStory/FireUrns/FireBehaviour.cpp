/*
 * Sets or fades one colour parameter of a material, with State as the guard between the two. A
 * transition marks the fire as changing, runs a sequence frame by frame, then returns to idle and
 * raises ColorChanged.
 */
#include "Chapters/Chapter10/Stories/TempleStory/FireUrns/FireBehaviour.h"

#include "Engine/Core/Mathf.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MaterialRenderer.h"

namespace Game {

// Looked up on first use and then kept; while there is no renderer, each call tries again.
Engine::Material* FireBehaviour::Material() {
    if (!material) {
        if (auto* renderer = GetComponent<Engine::MaterialRenderer>()) material = &renderer->GetMaterial();
    }
    return material;
}

Engine::Color FireBehaviour::CurrentColor() {
    auto* found = Material();
    return found ? found->GetColor(materialKey) : Engine::Color{1, 1, 1, 1};
}

void FireBehaviour::SetColor(const Engine::Color& color) {
    if (State != FireState::IDLE) return;
    if (auto* found = Material()) found->SetColor(materialKey, color);
}

void FireBehaviour::TransitionColor(const Engine::Color& color) {
    if (State != FireState::IDLE) return;
    // Set before the sequence starts, so a second request is refused from this moment on.
    State = FireState::CHANGING;
    StartSequence(ChangeColor(color, transitionTime));
}

// Takes the colour by value, because the sequence outlives the call that started it. It writes to
// the material directly, since SetColor refuses while the state is changing.
Engine::Sequence FireBehaviour::ChangeColor(Engine::Color targetColor, float duration) {
    const Engine::Color start = CurrentColor();
    float elapsed = 0;
    while (elapsed <= duration) {
        // With a duration of 2, 0.5 seconds in gives 0.25. A zero duration avoids the division and
        // shows the start colour until time has advanced.
        const float fraction = duration > 0 ? Engine::Mathf::Clamp(elapsed / duration, 0.0f, 1.0f) : 0.0f;
        if (auto* found = Material()) found->SetColor(materialKey, Engine::Color::Lerp(start, targetColor, fraction));
        co_await Engine::NextFrame();
        elapsed += Engine::Clock::DeltaTime();
    }
    // The loop usually ends past the duration without having drawn the full fraction, so the exact
    // target is set here.
    if (auto* found = Material()) found->SetColor(materialKey, targetColor);
    // Idle comes before the event, so a listener can start the next transition from its handler.
    State = FireState::IDLE;
    ColorChanged.Raise(this, Engine::EventArgs{});
}

void FireBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<FireState>({{"CHANGING", FireState::CHANGING}, {"IDLE", FireState::IDLE}});
    registry.Register<FireBehaviour>("FireBehaviour")
        .Field("materialKey", &FireBehaviour::materialKey)
        .Field("transitionTime", &FireBehaviour::transitionTime);
}

}  // namespace Game
