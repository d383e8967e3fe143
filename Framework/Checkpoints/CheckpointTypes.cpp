/*
 * Makes the checkpoint components and the ConditionalState enum known to the type registry from a
 * single call. Each component describes its own fields and methods in its RegisterType; this
 * function only runs them in turn, so a new component here needs its own line.
 */
#include "Framework/Checkpoints/CheckpointTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Checkpoints/BufferBehaviour.h"
#include "Framework/Checkpoints/BufferedCheckpointPuzzle.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Framework/Checkpoints/CharacterStageConditionalBehaviour.h"
#include "Framework/Checkpoints/CheckpointEnabler.h"
#include "Framework/Checkpoints/CheckpointPuzzle.h"
#include "Framework/Checkpoints/ConditionalState.h"
#include "Framework/Checkpoints/MultipleSolvableCheckpoint.h"

namespace Game {

void RegisterCheckpointTypes(Engine::TypeRegistry& registry) {
    registry.RegisterEnum<ConditionalState>({{"NOT_UNLOCKED", ConditionalState::NOT_UNLOCKED},
                                             {"SOLVABLE", ConditionalState::SOLVABLE},
                                             {"SOLVED", ConditionalState::SOLVED}});
    // Registered ahead of BufferedCheckpointPuzzle, which names this type as its base.
    BufferedMonoBehaviour::RegisterType(registry);
    BufferBehaviour::RegisterType(registry);
    CheckpointPuzzle::RegisterType(registry);
    BufferedCheckpointPuzzle::RegisterType(registry);
    CheckpointEnabler::RegisterType(registry);
    MultipleSolvableCheckpoint::RegisterType(registry);
    CharacterStageConditionalBehaviour::RegisterType(registry);
}

}  // namespace Game
