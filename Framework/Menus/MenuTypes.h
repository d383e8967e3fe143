#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the settings menu, the sounds panel and the language components.
void RegisterMenuTypes(Engine::TypeRegistry& registry);

}  // namespace Game
