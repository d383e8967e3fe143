#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the single and the multiple combination locks (with the code puzzle base and its
// judge). Harmless to call again.
void RegisterDialLockTypes(Engine::TypeRegistry& registry);

}  // namespace Game
