#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the machines of the Desert's outside: the helicopter's panels and centre board, the
// generator and its fuses, the slingshot.
void RegisterDesertMachineTypes(Engine::TypeRegistry& registry);

}  // namespace Game
