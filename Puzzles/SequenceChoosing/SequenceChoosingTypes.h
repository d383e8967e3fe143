#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the sequence puzzle (ChoosingTheSequenceBlock, ChoosingTheSequenceRoot) with their
// editor fields. Harmless to call again.
void RegisterSequenceChoosingTypes(Engine::TypeRegistry& registry);

}  // namespace Game
