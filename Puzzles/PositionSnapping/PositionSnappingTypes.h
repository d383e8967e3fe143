#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the empty-slot board (PositionObjectSnapping, PositionObjectSnappingBlock,
// PositionObjectSnappingRoot) with their editor fields. Harmless to call again.
void RegisterPositionSnappingTypes(Engine::TypeRegistry& registry);

}  // namespace Game
