#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the path grid (PathFinderBlock, PathFinderRoot, PathFinderTest) with their editor
// fields. Harmless to call again.
void RegisterPathFinderTypes(Engine::TypeRegistry& registry);

}  // namespace Game
