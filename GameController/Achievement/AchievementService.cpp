/*
 * Offers read access to one story's achievements by forwarding to the repository it refers to, and
 * adds a lookup by checkpoint.
 */
#include "GameController/Achievement/AchievementService.h"

namespace Game {

AchievementService::AchievementService(AchievementRepository& achievementRepository)
    : achievementRepository(achievementRepository) {}

const AchievementDefinition* AchievementService::Find(const std::string& name) const {
    return achievementRepository.Find(name);
}

const AchievementDefinition* AchievementService::FindByCheckpoint(const std::string& checkpointName) const {
    // A linear scan, since the map is keyed by achievement name. Binding by reference lets the
    // returned pointer refer to the stored entry.
    for (const auto& [name, achievement] : Achievements()) {
        if (achievement.CheckpointName == checkpointName) return &achievement;
    }
    return nullptr;
}

const Engine::OrderedMap<std::string, AchievementDefinition>& AchievementService::Achievements() const {
    return achievementRepository.Data();
}

const std::string& AchievementService::FileStoragePath() const { return achievementRepository.FileStoragePath(); }

}  // namespace Game
