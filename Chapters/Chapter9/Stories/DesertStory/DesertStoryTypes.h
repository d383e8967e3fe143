#pragma once

namespace Game {

// Registers the component types of the Desert story with the type registry.
void RegisterDesertStoryTypes();

}  // namespace Game
