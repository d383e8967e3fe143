#pragma once

#include "Engine/Platform/Json.h"

#include <string>
#include <vector>

namespace Game {

// One stored pair of "environment_storage.json".
struct EnvironmentEntryJSON {
    std::string key;
    std::string value;
};

// The root record of "environment_storage.json": every pair in storage order.
struct EnvironmentFileJSON {
    std::vector<EnvironmentEntryJSON> entries;
};

void from_json(const Engine::Json& json, EnvironmentEntryJSON& entry);
void to_json(Engine::Json& json, const EnvironmentEntryJSON& entry);
// A bad entry is dropped with a warning; the rest is read.
void from_json(const Engine::Json& json, EnvironmentFileJSON& file);
void to_json(Engine::Json& json, const EnvironmentFileJSON& file);

}  // namespace Game
