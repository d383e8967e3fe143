#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the checkpoint-state components (ConditionalState, BufferedMonoBehaviour,
// BufferBehaviour, CheckpointPuzzle, BufferedCheckpointPuzzle, CheckpointEnabler,
// MultipleSolvableCheckpoint, CharacterStageConditionalBehaviour). Harmless to call again.
void RegisterCheckpointTypes(Engine::TypeRegistry& registry);

}  // namespace Game
