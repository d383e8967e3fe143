#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/BaitNames.h"

#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"

namespace Game {

std::string HolderStateName(HolderState state) {
    switch (state) {
        case HolderState::HAS_EMPTY_BAIT: return "HAS_EMPTY_BAIT";
        case HolderState::HAS_INFUSED_BAIT: return "HAS_INFUSED_BAIT";
        case HolderState::EMPTY: break;
    }
    return HolderEmptyState;
}

HolderState HolderStateFromName(const std::string& name) {
    if (name == "HAS_EMPTY_BAIT") return HolderState::HAS_EMPTY_BAIT;
    if (name == "HAS_INFUSED_BAIT") return HolderState::HAS_INFUSED_BAIT;
    return HolderState::EMPTY;
}

std::string StoredRodState(const EnvironmentStorage* environment, const std::string& key) {
    return environment ? environment->Get(key, RodIdleState) : RodIdleState;
}

}  // namespace Game
