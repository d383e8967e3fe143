/*
 * Keeps the pressed state of a control and works out the tint of the graphic it targets. Pointer
 * events and the interactable flag set the state; TintOf starts from a graphic, walks up its
 * ancestors to the control that targets it and asks TintFor for the colour. Derived controls use
 * IsUsable to gate input and InvokeBindings to call scene methods.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiParts.h"

#include <variant>

namespace Engine {

void Selectable::SetInteractable(bool value) {
    interactable = value;
    // Otherwise the control would look pressed again if it were re-enabled before the pointer is
    // released.
    if (!value) pressed = false;
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowInteraction(GetGameObject()); }

bool Selectable::IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* target = targetGraphic.Get()) return target;
    return GetComponent<Graphic>();
}

Color Selectable::TintFor(const Graphic& graphic) const {
    if (TargetGraphic() != &graphic) return Color::White();
    // Tested before `pressed`, which can still be set when a canvas group blocks the control in
    // mid-press.
    if (!IsInteractable()) return disabledColor;
    if (pressed) return pressedColor;
    return Color::White();
}

Color Selectable::TintOf(const Graphic& graphic) {
    for (const GameObject* object = &graphic.GetGameObject(); object; object = object->Parent()) {
        const Selectable* tinting = nullptr;
        ForEachUiPart<Selectable>(*object, UiPartsOf(*object), [&](const Selectable& selectable) {
            // The first enabled match on the nearest object wins; a control that targets another
            // graphic does not end the walk up.
            if (!tinting && selectable.Enabled() && selectable.TargetGraphic() == &graphic) tinting = &selectable;
        });
        if (tinting) return tinting->TintFor(graphic);
    }
    return Color::White();
}

void Selectable::OnCreate() { RectTransform::Require(GetGameObject()); }

void Selectable::OnDisable() { pressed = false; }

void Selectable::OnUiPointerDown(const UiPointerEvent&) { pressed = IsUsable(); }

void Selectable::OnUiPointerUp(const UiPointerEvent&) { pressed = false; }

void Selectable::InvokeBindings(const std::vector<MethodCall>& bindings, const MethodArgument& value) {
    for (const MethodCall& binding : bindings) {
        // The monostate marks a binding without a constant: at 0.5, it receives 0.5, while one
        // holding 3 passes 3.
        if (std::holds_alternative<std::monostate>(binding.argument)) {
            binding.Invoke(value);
        } else {
            binding.Invoke();
        }
    }
}

void Selectable::RegisterType(TypeRegistry& registry) {
    registry.Register<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor);
}

}  // namespace Engine
