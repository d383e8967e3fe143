#pragma once

namespace Game {

// Registers the component types of the Catacombs story with the type registry.
void RegisterCatacombsStoryTypes();

}  // namespace Game
