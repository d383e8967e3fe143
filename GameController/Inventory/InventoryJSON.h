#pragma once

#include "Engine/Platform/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

// The records of a story's "inventory.json".
struct OwnedItemJSON {
    std::string name;
    // Nothing when the file's value is missing, not a whole number or outside the bar.
    std::optional<int> position;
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
