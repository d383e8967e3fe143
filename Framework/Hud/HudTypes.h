#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the in-room interface: the hint button, container and pop-up, the inventory bar and
// its cells, the settings menu, sounds panel and language components, and the developer aids.
// It also makes item definitions load their templates through the engine. Harmless to call again.
void RegisterHudTypes(Engine::TypeRegistry& registry);

}  // namespace Game
