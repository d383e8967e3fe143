#pragma once

#include "GameController/Generics/Repositories.h"

#include <functional>
#include <string>

namespace Game {

// An achievement of a story, earned by reaching its checkpoint.
struct AchievementDefinition : IHasID<> {
    AchievementDefinition() = default;
    AchievementDefinition(std::string name, std::string steamId, std::string checkpointName)
        : Name(std::move(name)), SteamId(std::move(steamId)), CheckpointName(std::move(checkpointName)) {}

    std::string ID() const override { return Name; }

    std::string Name;
    // The achievement's identifier at the achievement back end.
    std::string SteamId;
    std::string CheckpointName;
};

// Achievements compare by name.
inline bool operator==(const AchievementDefinition& a, const AchievementDefinition& b) { return a.Name == b.Name; }

}  // namespace Game

template <>
struct std::hash<Game::AchievementDefinition> {
    size_t operator()(const Game::AchievementDefinition& achievement) const {
        return std::hash<std::string>{}(achievement.Name);
    }
};
