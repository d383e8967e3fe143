/*
 * Maps a pointer position or a value set by code to a fraction from 0 to 1, and shows it by moving
 * anchors. Both routes meet in Store, which validates, compares and updates the look; SetValue
 * notifies listeners only after Store reports a change.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Slider::SetValue(float newValue) {
    if (!Store(newValue)) return;
    InvokeBindings(onValueChanged, value);
    SliderEventArgs args;
    // Read after the bindings have run, so if one of them set the slider again, the event carries
    // the newer value.
    args.value = value;
    ValueChanged.Raise(this, args);
}

void Slider::SetValueWithoutNotify(float newValue) { Store(newValue); }

bool Slider::Store(float newValue) {
    // Checked before the clamp, which would let NaN through and turn infinity into an end value.
    if (!std::isfinite(newValue)) {
        Log::Warning("The slider \"{0}\" ignored the value {1}", GetGameObject().Name(), newValue);
        return false;
    }
    newValue = std::clamp(newValue, 0.0f, 1.0f);
    // Compared after clamping: at 1, a request for 1.5 changes nothing and notifies nobody.
    if (newValue == value) return false;
    value = newValue;
    UpdateVisuals();
    return true;
}

void Slider::UpdateVisuals() {
    if (RectTransform* fill = fillRect.Get()) fill->SetAnchorMax({value, fill->AnchorMax().y});
    if (RectTransform* handle = handleRect.Get()) {
        // Equal x anchors keep the handle's width fixed while it moves; at 0.25 on a track 400
        // wide, they stand 100 from the left.
        handle->SetAnchors({value, handle->AnchorMin().y}, {value, handle->AnchorMax().y});
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    const RectTransform* track = nullptr;
    if (const RectTransform* handle = handleRect.Get()) track = handle->ParentRect();
    if (!track) {
        if (const RectTransform* fill = fillRect.Get()) track = fill->ParentRect();
    }
    if (!track) track = &RectTransform::Require(GetGameObject());
    Vector2 local;
    const Rect area = track->LocalRect();
    if (area.width <= 0 || !track->ScreenPointToLocal(screenPoint, local)) return;
    // `area.x` is the left edge relative to the pivot: with -100, a width of 200 and a local x of
    // 50, the value is 0.75. Store clamps points beyond the ends.
    SetValue((local.x - area.x) / area.width);
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    // The registered field is the member itself, so a loaded value has not passed through Store.
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    UpdateVisuals();
}

void Slider::OnUiPointerDown(const UiPointerEvent& event) {
    Selectable::OnUiPointerDown(event);
    if (IsUsable()) SetFromPointer(event.position);
}

void Slider::OnUiDrag(const UiPointerEvent& event) {
    // Tested at each step, so a slider disabled in mid-drag stops following.
    if (IsUsable()) SetFromPointer(event.position);
}

void Slider::RegisterType(TypeRegistry& registry) {
    registry.Register<Slider, Selectable>("Slider")
        .Field("value", &Slider::value)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged);
}

}  // namespace Engine
