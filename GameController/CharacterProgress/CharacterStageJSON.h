#pragma once

#include "Engine/Platform/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

// The records of a story's character-stages data file.
struct CharacterStageJSON {
    // Absent when the stage needs no checkpoint.
    std::optional<std::string> checkpoint;
    std::string key;
};

struct CharacterStageFileJSON {
    std::vector<CharacterStageJSON> stages;
};

void from_json(const Engine::Json& json, CharacterStageJSON& record);
void from_json(const Engine::Json& json, CharacterStageFileJSON& record);

}  // namespace Game
