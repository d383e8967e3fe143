/*
 * Mirrors the JSON layout of a root object with one list of achievements. The conversion functions
 * must stay in the records' namespace, because the JSON library finds them by argument-dependent
 * lookup.
 */
#pragma once

#include "Engine/Platform/Json.h"

#include <string>
#include <vector>

namespace Game {

// The records of a story's "achievements" data file.
struct AchievementJSON {
    std::string name;
    std::string steam_id;
    std::string checkpoint_name;
};

struct AchievementFileJSON {
    std::vector<AchievementJSON> achievements;
};

void from_json(const Engine::Json& json, AchievementJSON& record);
void to_json(Engine::Json& json, const AchievementJSON& record);
void from_json(const Engine::Json& json, AchievementFileJSON& record);
void to_json(Engine::Json& json, const AchievementFileJSON& record);

}  // namespace Game
