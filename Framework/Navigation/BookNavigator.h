#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

// The room interface's return to the chapter hub, bound to a button.
class BookNavigator : public Engine::Component {
public:
    static constexpr const char* AlreadyChangedWarning = "Scene was already changed.";

    // Makes a new hub current; outside a room (a second tap after the first left) only warns.
    void Navigate();

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
