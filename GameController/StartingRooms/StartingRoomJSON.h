#pragma once

#include "Engine/Platform/Json.h"

#include <string>
#include <vector>

namespace Game {

// The records of a story's starting-rooms data file.
struct StartingRoomJSON {
    std::string checkpoint_name;
    std::string scene_name;
};

struct StartingRoomFileJSON {
    // Lowest priority first.
    std::vector<StartingRoomJSON> starting_rooms;
};

void from_json(const Engine::Json& json, StartingRoomJSON& record);
void from_json(const Engine::Json& json, StartingRoomFileJSON& record);

}  // namespace Game
