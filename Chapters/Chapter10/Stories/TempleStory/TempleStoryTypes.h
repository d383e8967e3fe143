#pragma once

namespace Game {

// Registers the component types of the Temple story with the type registry.
void RegisterTempleStoryTypes();

}  // namespace Game
