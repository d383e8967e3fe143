#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the physics slide blocks (DraggableBlock, DraggableBlockRoot) and the abacus
// (AbacusBallDrag, AbacusRoot) with their editor fields. Harmless to call again.
void RegisterSlideBlocksTypes(Engine::TypeRegistry& registry);

}  // namespace Game
