/*
 * Derives a checkpoint's display state from story progress.
 */
#include "Framework/Checkpoints/ConditionalState.h"

#include "GameController/Checkpoints/Checkpoint.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

ConditionalState ComputeConditionalState(const Checkpoint* checkpoint, const PlayerProgressService& progress) {
    if (!checkpoint) return ConditionalState::NOT_UNLOCKED;
    // Tested first, so a reached checkpoint is SOLVED even if a requirement is unreached. With no
    // requirements, an unreached one is SOLVABLE.
    if (progress.HasReached(checkpoint->Name)) return ConditionalState::SOLVED;
    for (const Checkpoint* required : checkpoint->Required) {
        if (!required || !progress.HasReached(required->Name)) return ConditionalState::NOT_UNLOCKED;
    }
    return ConditionalState::SOLVABLE;
}

}  // namespace Game
