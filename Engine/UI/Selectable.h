#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/MethodArgument.h"
#include "Engine/Core/MethodCall.h"
#include "Engine/UI/UiPointer.h"

#include <vector>

namespace Engine {

class Graphic;
class TypeRegistry;

// Base of the controls (button, slider, drop-down): the interactable flag, the pressed state,
// and the tint the draw list gives its target graphic (the graphic on its own object unless one
// is set): `pressedColor` while pressed, `disabledColor` while not interactable.
//
// Scene bindings are lists of MethodCall. A call with an argument passes that constant; a call
// without one passes the control's own value (the slider's float, the drop-down's index), which
// a method without a parameter ignores. Scene-file fields: "interactable", "targetGraphic",
// "pressedColor", "disabledColor".
class Selectable : public Component, public UiPressHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // The own flag, and every canvas group above allows interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    Graphic* TargetGraphic() const;
    // The colour factor for a graphic of this control (white for graphics it does not target).
    Color TintFor(const Graphic& graphic) const;
    // The tint of the control that targets the graphic, found on its object or above.
    static Color TintOf(const Graphic& graphic);

    void OnCreate() override;
    void OnDisable() override;
    void OnUiPointerDown(const UiPointerEvent& event) override;
    void OnUiPointerUp(const UiPointerEvent& event) override;

    static void RegisterType(TypeRegistry& registry);

protected:
    // Active, enabled and interactable: the state in which the pointer may use it.
    bool IsUsable() const;
    static void InvokeBindings(const std::vector<MethodCall>& bindings, const MethodArgument& value);

private:
    bool interactable = true;
    bool pressed = false;
    Handle<Graphic> targetGraphic;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace Engine
