#pragma once

#include <string>
#include <variant>

namespace Engine {

// The argument of a method called by name (animation events, UI bindings): none, a string, an
// int, a bool or a float.
using MethodArgument = std::variant<std::monostate, std::string, int, bool, float>;

}  // namespace Engine
