#pragma once

namespace Game {

// Registers every component type of the reusable puzzle mechanics with the engine's type registry.
void RegisterPuzzleTypes();

}  // namespace Game
