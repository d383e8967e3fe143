#pragma once

namespace Game {

// Registers every component type of the room framework and the hub with the engine's type registry.
void RegisterFrameworkTypes();

}  // namespace Game
