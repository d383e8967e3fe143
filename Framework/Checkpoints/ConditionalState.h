#pragma once

namespace Game {

class PlayerProgressService;
struct Checkpoint;

// What a scene object shows of one checkpoint.
enum class ConditionalState {
    NOT_UNLOCKED = 0,  // the story lacks the checkpoint, or a required checkpoint is unreached
    SOLVABLE = 1,      // every required checkpoint reached, the checkpoint itself not
    SOLVED = 2,        // the checkpoint is reached
};

// The state of a checkpoint from the reached ones; a missing checkpoint is NOT_UNLOCKED.
ConditionalState ComputeConditionalState(const Checkpoint* checkpoint, const PlayerProgressService& progress);

}  // namespace Game
