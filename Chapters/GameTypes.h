#pragma once

namespace Game {

// Registers every component type of every layer (engine, framework, puzzles, stories) with the
// type registry, so that scene files can name them. The game executable and the tests call this
// one function; each story adds its own registration here.
void RegisterGameTypes();

}  // namespace Game
