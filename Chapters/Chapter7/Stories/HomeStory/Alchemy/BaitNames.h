#pragma once

#include <string>

namespace Game {

class EnvironmentStorage;

// What the bait holder shows.
enum class HolderState { EMPTY = 0, HAS_EMPTY_BAIT = 1, HAS_INFUSED_BAIT = 2 };
// Where the fishing rod is in its cast.
enum class RodState { IDLE = 0, BAIT_INSERTED = 1, MOVING_DOWN = 2, MOVING_UP = 3, UP_WITH_FISH = 4 };

// The names the holder and the rod store their states under. The dispenser, the holder, the
// alchemy machine and the rod read them through the two readers below, so that all of them take a
// stored state the same way: a name that is not one of the states is warned about and read as
// the authored state, EMPTY and IDLE (as is a missing one).
std::string HolderStateName(HolderState state);
std::string RodStateName(RodState state);
HolderState StoredHolderState(const EnvironmentStorage* environment, const std::string& key);
RodState StoredRodState(const EnvironmentStorage* environment, const std::string& key);

}  // namespace Game
