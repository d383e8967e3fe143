/*
 * Plain records that carry reached checkpoints between the save file and PlayerProgressRepository,
 * which turns the names into checkpoints at load and back into names at save.
 */
#pragma once

#include "Engine/Platform/Json.h"

#include <string>
#include <vector>

namespace Game {

// The records of a story's "player_progress.json" save file.
struct CheckpointReachedJSON {
    // The checkpoint's name is all that is stored; everything else is looked up in the story's
    // checkpoints.
    std::string name;
};

struct PlayerProgressFileJSON {
    std::vector<CheckpointReachedJSON> reached;
};

void from_json(const Engine::Json& json, CheckpointReachedJSON& record);
void to_json(Engine::Json& json, const CheckpointReachedJSON& record);
void from_json(const Engine::Json& json, PlayerProgressFileJSON& record);
void to_json(Engine::Json& json, const PlayerProgressFileJSON& record);

}  // namespace Game
