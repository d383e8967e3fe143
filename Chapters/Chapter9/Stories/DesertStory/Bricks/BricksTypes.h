#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the wall of bricks shot level by level and its enumerations.
void RegisterBricksTypes(Engine::TypeRegistry& registry);

}  // namespace Game
