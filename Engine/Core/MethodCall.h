#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/MethodArgument.h"

#include <string>

namespace Engine {

class Component;
class TypeRegistry;

// A method of a component to call by name, as scene files bind UI controls:
//     { "target": { "ref": "menu:SettingsMenu" }, "method": "ToggleMenu", "argument": null }
struct MethodCall {
    Handle<Component> target;
    std::string method;
    MethodArgument argument;

    // Calls with the stored argument; false (warning logged) when the target is gone or has no
    // such method.
    bool Invoke() const;
    // Calls with another argument (a control's own value).
    bool Invoke(const MethodArgument& value) const;

    static void RegisterType(TypeRegistry& registry);
};

}  // namespace Engine
