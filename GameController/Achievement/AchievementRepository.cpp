/*
 * Loads a story's achievements on construction by turning the raw file records into definitions.
 */
#include "GameController/Achievement/AchievementRepository.h"

namespace Game {

AchievementRepository::AchievementRepository(std::string resourcePath)
    : AbstractStaticDataRepository(std::move(resourcePath)) {
    // Called here because a virtual call during base construction would not reach this class's
    // Deserialize.
    LoadData();
}

std::vector<AchievementDefinition> AchievementRepository::Deserialize(const AchievementFileJSON& rawData) {
    std::vector<AchievementDefinition> achievements;
    for (const auto& record : rawData.achievements) {
        achievements.emplace_back(record.name, record.steam_id, record.checkpoint_name);
    }
    return achievements;
}

}  // namespace Game
