#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers AbstractPuzzleBehaviour (its animation events FinishCorrectAnimation and
// FinishWrongAnimation) and PuzzleHandler (field rootObject). Harmless to call again.
void RegisterCodePuzzleTypes(Engine::TypeRegistry& registry);

}  // namespace Game
