/*
 * Routes UI clicks and direct calls through one method, so that both obey the same usability check
 * and run the same callbacks.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void Button::Click() {
    if (!IsUsable()) return;
    InvokeBindings(onClick, {});
    Clicked.Raise(this, EventArgs{});
}

void Button::OnUiClick(const UiPointerEvent&) { Click(); }

void Button::RegisterType(TypeRegistry& registry) {
    registry.Register<Button, Selectable>("Button").Field("onClick", &Button::onClick);
}

}  // namespace Engine
