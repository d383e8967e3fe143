#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace Engine {

class Component;

// Logs an exception that escaped a component's hook, naming the component type, the hook and
// the object; `what` is nullptr for an exception that is not a std::exception.
void LogHookException(const Component& component, std::string_view hookName, const char* what);

// Calls a hook of a component (a step, a pointer or physics callback, an animation event, a
// bound method) so that an exception escaping it is logged instead of crossing the frame loop.
template <typename Call>
void CallHook(const Component& component, std::string_view hookName, Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const std::exception& error) {
        LogHookException(component, hookName, error.what());
    } catch (...) {
        LogHookException(component, hookName, nullptr);
    }
}

}  // namespace Engine
