#pragma once

namespace Game {

// Registers every component type of the engine and the game with the type registry, so that
// scene files can name them. Each layer adds its own registration here.
void RegisterGameTypes();

}  // namespace Game
