#pragma once

#include "Engine/Platform/Json.h"

#include <string>
#include <vector>

namespace Game {

// The records of a story's hints data file.
struct HintJSON {
    std::string checkpoint;
    std::string key;
    std::string sceneName;
    // Absent or null: no picture (read as empty).
    std::string imageName;
};

struct HintFileJSON {
    std::vector<HintJSON> hints;
};

void from_json(const Engine::Json& json, HintJSON& record);
void from_json(const Engine::Json& json, HintFileJSON& record);

}  // namespace Game
