#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/MethodCall.h"
#include "Engine/Platform/Event.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiPointer.h"

#include <vector>

namespace Engine {

class RectTransform;
class TypeRegistry;

struct SliderEventArgs : EventArgs {
    float value = 0;
};

// A horizontal slider over 0..1. Setting the value (from code or by the pointer) clamps it and,
// only when it changes, calls the scene bindings "onValueChanged" (with the value) and raises
// ValueChanged, also while the slider is hidden or disabled. The fill's right anchor and the
// handle's anchors follow the value. A press on the slider sets the value under the pointer and
// dragging follows it, measured across the handle's parent rectangle (else the fill's parent,
// else the slider's own). Scene-file fields: those of Selectable and "value", "fillRect",
// "handleRect", "onValueChanged".
class Slider : public Selectable, public UiDragHandler {
public:
    Event<SliderEventArgs> ValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    // Sets the value and its look without calling anything.
    void SetValueWithoutNotify(float newValue);
    std::vector<MethodCall>& OnValueChangedBindings() { return onValueChanged; }

    void OnCreate() override;
    void OnUiPointerDown(const UiPointerEvent& event) override;
    bool DragsImmediately() const override { return true; }
    void OnUiDrag(const UiPointerEvent& event) override;

    static void RegisterType(TypeRegistry& registry);

private:
    // Stores the value; true when it changed.
    bool Store(float newValue);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);

    float value = 0;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    std::vector<MethodCall> onValueChanged;
};

}  // namespace Engine
