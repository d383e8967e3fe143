#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the developer aids and the achievement back end.
void RegisterDebugTypes(Engine::TypeRegistry& registry);

}  // namespace Game
