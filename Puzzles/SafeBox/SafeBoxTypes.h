#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the safe-box keypad (with the code puzzle base and its judge). Harmless to call again.
void RegisterSafeBoxTypes(Engine::TypeRegistry& registry);

}  // namespace Game
