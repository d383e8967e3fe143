#pragma once

#include "Engine/Platform/Json.h"

#include <string>
#include <vector>

namespace Game {

// The records of a story's "inventory.json".
struct OwnedItemJSON {
    std::string name;
    int position = 0;
    std::string content;
};

struct InventoryFileJSON {
    std::vector<OwnedItemJSON> owned;
};

void from_json(const Engine::Json& json, OwnedItemJSON& record);
void to_json(Engine::Json& json, const OwnedItemJSON& record);
void from_json(const Engine::Json& json, InventoryFileJSON& record);
void to_json(Engine::Json& json, const InventoryFileJSON& record);

}  // namespace Game
