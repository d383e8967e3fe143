#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the rotation-block puzzle (RotationBlock, RotationBlocks, RotationBlocksShuffling,
// RotationBlockRoot) and the rotational locker (RotationalLockerBlock, RotationalLockerRoot)
// with their editor fields. Harmless to call again.
void RegisterRotationBlocksTypes(Engine::TypeRegistry& registry);

}  // namespace Game
