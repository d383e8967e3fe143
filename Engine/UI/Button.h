#pragma once

#include "Engine/Core/MethodCall.h"
#include "Engine/Platform/Event.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiPointer.h"

#include <vector>

namespace Engine {

class TypeRegistry;

// A control that is tapped. A tap while it is usable (active, enabled, interactable, no canvas
// group above forbidding it) calls the scene bindings "onClick" in order, then raises Clicked
// with the button as sender. Code subscribes to Clicked and ends the subscription to
// unsubscribe.
class Button : public Selectable, public UiClickHandler {
public:
    Event<EventArgs> Clicked;

    // What a tap does.
    void Click();
    std::vector<MethodCall>& OnClickBindings() { return onClick; }

    void OnUiClick(const UiPointerEvent& event) override;

    static void RegisterType(TypeRegistry& registry);

private:
    std::vector<MethodCall> onClick;
};

}  // namespace Engine
