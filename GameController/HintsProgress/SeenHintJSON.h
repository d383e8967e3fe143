/*
 * Declares the plain records that carry seen hints between memory and JSON, with conversions both
 * ways.
 */
#pragma once

#include "Engine/Platform/Json.h"

#include <string>
#include <vector>

namespace Game {

// The records of a story's "seen_hints.json".
struct SeenHintJson {
    // Equals the hint's ID, by which a loaded entry finds its hint again.
    std::string checkpoint_name;
};

struct HintSeenFileJSON {
    std::vector<SeenHintJson> seen;
};

void from_json(const Engine::Json& json, SeenHintJson& record);
void to_json(Engine::Json& json, const SeenHintJson& record);
void from_json(const Engine::Json& json, HintSeenFileJSON& record);
void to_json(Engine::Json& json, const HintSeenFileJSON& record);

}  // namespace Game
