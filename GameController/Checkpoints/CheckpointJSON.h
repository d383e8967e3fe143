/*
 * Holds checkpoints as the file spells them, with requirements still given as names, before
 * CheckpointRepository turns them into a linked graph.
 */
#pragma once

#include "Engine/Platform/Json.h"

#include <string>
#include <vector>

namespace Game {

// The records of a story's "checkpoints" data file.
struct CheckpointJSON {
    std::string name;
    std::vector<std::string> required;
};

struct CheckpointFileJSON {
    std::vector<CheckpointJSON> checkpoints;
};

// These sit in the records' own namespace so that the JSON library finds them by
// argument-dependent lookup.
void from_json(const Engine::Json& json, CheckpointJSON& record);
void to_json(Engine::Json& json, const CheckpointJSON& record);
void from_json(const Engine::Json& json, CheckpointFileJSON& record);
void to_json(Engine::Json& json, const CheckpointFileJSON& record);

}  // namespace Game
