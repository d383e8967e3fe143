#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// A named slot a figurine can stand on (at the slot's local position).
class TempleFigurinePosition : public Engine::Component {
public:
    // Editor field.
    std::string id;

    const std::string& Id() const { return id; }

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
