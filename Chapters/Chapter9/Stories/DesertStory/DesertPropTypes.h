#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the Desert props that take inventory items and those that play an animation once.
void RegisterDesertPropTypes(Engine::TypeRegistry& registry);

}  // namespace Game
