#pragma once

#include "GameController/Achievement/AchievementRepository.h"

#include <string>

namespace Game {

class AchievementService {
public:
    explicit AchievementService(AchievementRepository& achievementRepository);

    // The achievement of that name, or nothing (no message).
    const AchievementDefinition* Find(const std::string& name) const;
    // The first achievement in file order earned by that checkpoint, or nothing.
    const AchievementDefinition* FindByCheckpoint(const std::string& checkpointName) const;
    const Engine::OrderedMap<std::string, AchievementDefinition>& Achievements() const;
    const std::string& FileStoragePath() const;

private:
    AchievementRepository& achievementRepository;
};

}  // namespace Game
