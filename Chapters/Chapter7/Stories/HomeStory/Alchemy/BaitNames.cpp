/*
 * Translates the holder and rod states to stored names and back. A state needs the same spelling
 * in its switch and in its reader's table, or what was written would be read as the default.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/BaitNames.h"

#include "GameController/EnvironmentStorageData/StoredValue.h"

namespace Game {

// EMPTY, like a value outside the enum, reaches the final return. With no default label, compilers
// can warn when a new state has no case.
std::string HolderStateName(HolderState state) {
    switch (state) {
        case HolderState::HAS_EMPTY_BAIT: return "HAS_EMPTY_BAIT";
        case HolderState::HAS_INFUSED_BAIT: return "HAS_INFUSED_BAIT";
        case HolderState::EMPTY: break;
    }
    return "EMPTY";
}

std::string RodStateName(RodState state) {
    switch (state) {
        case RodState::BAIT_INSERTED: return "BAIT_INSERTED";
        case RodState::MOVING_DOWN: return "MOVING_DOWN";
        case RodState::MOVING_UP: return "MOVING_UP";
        case RodState::UP_WITH_FISH: return "UP_WITH_FISH";
        case RodState::IDLE: break;
    }
    return "IDLE";
}

// HAS_EMPTY_BAIT is stored as text and not as 1, so renumbering the enum leaves stored states
// readable; renaming an entry does not.
HolderState StoredHolderState(const EnvironmentStorage* environment, const std::string& key) {
    return StoredValue::Name<HolderState>(environment, key,
                                          {{"EMPTY", HolderState::EMPTY},
                                           {"HAS_EMPTY_BAIT", HolderState::HAS_EMPTY_BAIT},
                                           {"HAS_INFUSED_BAIT", HolderState::HAS_INFUSED_BAIT}})
        .value_or(HolderState::EMPTY);
}

// IDLE as the fallback means that an absent rod state does not stop the dispenser.
RodState StoredRodState(const EnvironmentStorage* environment, const std::string& key) {
    return StoredValue::Name<RodState>(environment, key,
                                       {{"IDLE", RodState::IDLE},
                                        {"BAIT_INSERTED", RodState::BAIT_INSERTED},
                                        {"MOVING_DOWN", RodState::MOVING_DOWN},
                                        {"MOVING_UP", RodState::MOVING_UP},
                                        {"UP_WITH_FISH", RodState::UP_WITH_FISH}})
        .value_or(RodState::IDLE);
}

}  // namespace Game
