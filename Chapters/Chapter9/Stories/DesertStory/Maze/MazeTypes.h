#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the scarab maze: grid, rules, scarab, blocks, trapdoor and reset button.
void RegisterMazeTypes(Engine::TypeRegistry& registry);

}  // namespace Game
