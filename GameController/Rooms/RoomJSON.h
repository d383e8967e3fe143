#pragma once

#include "Engine/Platform/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

// The records of a story's "rooms" data file. A missing neighbour key reads as nothing.
struct RoomSceneJSON {
    std::string name;
    std::string sceneName;
    std::optional<std::string> left;
    std::optional<std::string> right;
    std::optional<std::string> top;
    std::optional<std::string> bottom;
};

struct RoomJSON {
    std::vector<RoomSceneJSON> scenes;
};

void from_json(const Engine::Json& json, RoomSceneJSON& record);
void to_json(Engine::Json& json, const RoomSceneJSON& record);
void from_json(const Engine::Json& json, RoomJSON& record);
void to_json(Engine::Json& json, const RoomJSON& record);

}  // namespace Game
