#pragma once

namespace Game {

// Registers the component types of the Home story with the type registry.
void RegisterHomeStoryTypes();

}  // namespace Game
