#pragma once

#include <string>

namespace Game {

class EnvironmentStorage;

// What the bait holder shows.
enum class HolderState { EMPTY = 0, HAS_EMPTY_BAIT = 1, HAS_INFUSED_BAIT = 2 };

// The fishing rod's state as the rod stores it; a missing value is "IDLE".
inline constexpr const char* RodIdleState = "IDLE";
// The holder's stored state; a missing value is "EMPTY".
inline constexpr const char* HolderEmptyState = "EMPTY";

std::string HolderStateName(HolderState state);
HolderState HolderStateFromName(const std::string& name);
// The rod state stored under the key, "IDLE" when missing or outside a story.
std::string StoredRodState(const EnvironmentStorage* environment, const std::string& key);

}  // namespace Game
