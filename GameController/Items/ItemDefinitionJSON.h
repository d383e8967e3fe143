#pragma once

#include "Engine/Platform/Json.h"

#include <string>
#include <vector>

namespace Game {

// The records of a story's items data file.
struct ItemDefinitionJSON {
    std::string name;
    std::string path;
};

struct ItemDefinitionFileJSON {
    std::vector<ItemDefinitionJSON> items;
};

void from_json(const Engine::Json& json, ItemDefinitionJSON& record);
void from_json(const Engine::Json& json, ItemDefinitionFileJSON& record);

}  // namespace Game
