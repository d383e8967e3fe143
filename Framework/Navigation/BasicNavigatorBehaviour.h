#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// A hotspot of a room scene: a tap moves to a room scene of the current room, under the first
// three checks of the navigation guard.
class BasicNavigatorBehaviour : public Engine::Component {
public:
    // Editor field: a room-scene name of the current room (not an engine scene name).
    std::string targetSceneName;

    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
