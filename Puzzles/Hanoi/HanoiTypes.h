#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the Tower of Hanoi (HanoiBlock, HanoiTowerRoot) with their editor fields. Harmless
// to call again.
void RegisterHanoiTypes(Engine::TypeRegistry& registry);

}  // namespace Game
