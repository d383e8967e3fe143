#pragma once

#include "Framework/Navigation/RoomSceneChange.h"

namespace Game {

struct Checkpoint;

// Reaches the checkpoint in the current story (nothing for nullptr or outside a room scene).
void ReachStoryCheckpoint(const Checkpoint* checkpoint);

}  // namespace Game
