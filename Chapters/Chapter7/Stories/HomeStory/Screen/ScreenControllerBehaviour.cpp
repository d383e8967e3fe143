/*
 * Lets the player tune a distorted picture with two controls, then hands over to the arrows that
 * pan it. A control's ValueChanged writes its distortion to the material, and the check reads both
 * distortions back from there. When both are close enough to zero, the checkpoint is reached, the
 * controls lock and two sequences glide them into place. On a later start the reached checkpoint
 * leads straight to the tuned state.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Screen/ScreenControllerBehaviour.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Chapters/Chapter7/Stories/HomeStory/Screen/ScreenControls.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game {

// Sums the curve from the constant term up, with `power` holding the next power of x. It gives 1
// at x = 0, about 0 at TunedValue (0.75) and -0.98 at x = 1. With the default epsilon of 0.1,
// control values from about 0.65 to 0.85 therefore count as tuned. maxAbsDistortion must not be
// negative, or the clamp's bounds would cross.
float ScreenControllerBehaviour::Distortion(float x) const {
    static constexpr std::array<float, 5> coefficients = {1, 21.4f, -93.48f, 126.6f, -56.5f};
    float sum = 0;
    float power = 1;
    for (const float coefficient : coefficients) {
        sum += coefficient * power;
        power *= x;
    }
    return std::clamp(sum, -maxAbsDistortion, maxAbsDistortion);
}

void ScreenControllerBehaviour::OnCreate() {
    if (auto* picture = scenery.Get()) material = &picture->GetMaterial();
    if (auto* knob = potentiometerY.Get()) {
        subscriptions.Add(knob->ValueChanged.Subscribe([this](void*, const Engine::EventArgs&) {
            ApplyDistortion(DistortionY, potentiometerY->Value());
            TunedCheck();
        }));
        ApplyDistortion(DistortionY, knob->Value());
    }
    if (auto* slider = sliderX.Get()) {
        subscriptions.Add(slider->ValueChanged.Subscribe([this](void*, const Engine::EventArgs&) {
            ApplyDistortion(DistortionX, sliderX->Value());
            TunedCheck();
        }));
        ApplyDistortion(DistortionX, slider->Value());
    }
}

void ScreenControllerBehaviour::ApplyDistortion(const char* parameter, float value) {
    if (material) material->SetFloat(parameter, Distortion(value));
}

void ScreenControllerBehaviour::OnStart() {
    // Returning here leaves `started` false, so TunedCheck never gets past its first line and the
    // later code may use both controls unchecked.
    if (!sliderX || !potentiometerY || !material) {
        Engine::Log::Warning("'{0}' lacks its slider, knob or picture; the screen cannot be tuned.", GetGameObject().Name());
        return;
    }
    const std::array<std::pair<Engine::Handle<ScreenButtonBehaviour>, Engine::Vector2>, 4> directions = {
        std::pair{top, Engine::Vector2{0, 1}}, std::pair{left, Engine::Vector2{-1, 0}},
        std::pair{right, Engine::Vector2{1, 0}}, std::pair{bottom, Engine::Vector2{0, -1}}};
    for (const auto& [handle, direction] : directions) {
        auto* button = handle.Get();
        if (!button) continue;
        // OnButtonDown gets only the sender, so the direction is looked up by the button's
        // address.
        dX[button] = direction.x;
        dY[button] = direction.y;
        subscriptions.Add(button->ButtonDown.Subscribe(
            [this](void* sender, const Engine::EventArgs&) { OnButtonDown(static_cast<ScreenButtonBehaviour*>(sender)); }));
    }
    ApplyDistortion(DistortionX, sliderX->Value());
    ApplyDistortion(DistortionY, potentiometerY->Value());
    // Set only after both distortions are written afresh, so the first real check sees the
    // controls' current places.
    started = true;
    if (IsTuned()) {
        SetInteraction(false);
        // Both calls raise ValueChanged and so run TunedCheck, which stops at IsTuned and does not
        // reach the checkpoint again.
        sliderX->SetValue(TunedValue);
        potentiometerY->SetValue(TunedValue);
        return;
    }
    SetInteraction(true);
    // Controls that already stand in the tuned range complete the tuning without being touched.
    TunedCheck();
}

bool ScreenControllerBehaviour::IsTuned() const {
    const auto* progress = GameController::Instance().PlayerProgressService();
    return progress && progress->HasReached(checkpointName);
}

// The two phases exclude each other: either the slider and knob can be dragged or the arrows work.
// The arrows may be missing; the slider and knob may not.
void ScreenControllerBehaviour::SetInteraction(bool controlsDraggable) {
    sliderX->IsDraggable = controlsDraggable;
    potentiometerY->IsDraggable = controlsDraggable;
    for (auto* button : {top.Get(), right.Get(), bottom.Get(), left.Get()}) {
        if (button) button->Interactable = !controlsDraggable;
    }
}

void ScreenControllerBehaviour::TunedCheck() {
    if (!started || !material) return;
    const float x = material->GetFloat(DistortionX);
    const float y = material->GetFloat(DistortionY);
    if (!(std::abs(x - targetDistortion) < distortionEpsilon && std::abs(y - targetDistortion) < distortionEpsilon)) return;
    // The glides raise ValueChanged at each step and come back here; once the checkpoint counts as
    // reached, they start no further glides.
    if (IsTuned()) return;
    ReachStoryCheckpoint(checkpointName, *this);
    // Locking comes before the glides, because a drag still held would otherwise pull against
    // them; the controls drop such a drag on their next held call.
    SetInteraction(false);
    StartSequence(Glide(potentiometerY));
    StartSequence(Glide(sliderX));
}

// Each frame covers the share elapsed / GlideTime of the distance still left, not of the whole
// way. A control at 0.65 with 0.1 s of 0.4 s elapsed goes a quarter of the remaining 0.1, to
// 0.675. The handle is read again after each wait, since the control may be gone by then.
template <typename Control>
Engine::Sequence ScreenControllerBehaviour::Glide(Engine::Handle<Control> control) {
    for (float elapsed = 0; elapsed < GlideTime; elapsed += Engine::Clock::DeltaTime()) {
        auto* target = control.Get();
        if (!target) co_return;
        const float current = target->Value();
        target->SetValue(current + (TunedValue - current) * (elapsed / GlideTime));
        co_await Engine::NextFrame();
    }
    // The loop ends before the share reaches 1, so this last step lands exactly on the value.
    if (auto* target = control.Get()) target->SetValue(TunedValue);
    co_await Engine::NextFrame();
}

void ScreenControllerBehaviour::OnButtonDown(const ScreenButtonBehaviour* button) {
    auto* picture = sceneryBehaviour.Get();
    if (!picture) return;
    // Negative because the picture moves against the arrow: the right arrow shifts it left, which
    // shows more of its right side. The frame time makes moveSpeed a distance per second.
    const float s = -(Engine::Clock::DeltaTime() * moveSpeed);
    picture->Move(dX[button] * s, dY[button] * s);
}

void ScreenControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ScreenControllerBehaviour>("ScreenControllerBehaviour")
        .Field("sliderX", &ScreenControllerBehaviour::sliderX)
        .Field("potentiometerY", &ScreenControllerBehaviour::potentiometerY)
        .Field("scenery", &ScreenControllerBehaviour::scenery)
        .Field("sceneryBehaviour", &ScreenControllerBehaviour::sceneryBehaviour)
        .Field("top", &ScreenControllerBehaviour::top)
        .Field("right", &ScreenControllerBehaviour::right)
        .Field("bottom", &ScreenControllerBehaviour::bottom)
        .Field("left", &ScreenControllerBehaviour::left)
        .Field("maxAbsDistortion", &ScreenControllerBehaviour::maxAbsDistortion)
        .Field("distortionEpsilon", &ScreenControllerBehaviour::distortionEpsilon)
        .Field("moveSpeed", &ScreenControllerBehaviour::moveSpeed)
        .Field("checkpointName", &ScreenControllerBehaviour::checkpointName);
}

}  // namespace Game
