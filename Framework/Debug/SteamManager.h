#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

// The store client's connection of this build, which never connects; nothing reads it.
class SteamManager : public Engine::Component {
public:
    static bool Initialized() { return false; }

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
