/*
 * Converts room scenes between JSON and records. Name and engine scene are required, while the
 * four neighbours are optional in both directions: a missing one is read as nothing and written as
 * no key at all, so absence survives a round trip.
 */
#include "GameController/Rooms/RoomJSON.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {
namespace {

// A neighbour key that is absent or null reads as nothing.
std::optional<std::string> ReadNeighbour(const Engine::Json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return std::nullopt;
    // A value that is present but is not a string throws here instead of counting as no neighbour.
    return it->get<std::string>();
}

void WriteNeighbour(Engine::Json& json, const char* key, const std::optional<std::string>& value) {
    if (value) json[key] = *value;
}

}  // namespace

void from_json(const Engine::Json& json, RoomSceneJSON& record) {
    json.at("name").get_to(record.name);
    json.at("sceneName").get_to(record.sceneName);
    record.left = ReadNeighbour(json, "left");
    record.right = ReadNeighbour(json, "right");
    record.top = ReadNeighbour(json, "top");
    record.bottom = ReadNeighbour(json, "bottom");
}

void to_json(Engine::Json& json, const RoomSceneJSON& record) {
    // This assignment replaces the whole JSON value, so it has to come before the neighbour keys
    // are added.
    json = Engine::Json{{"name", record.name}, {"sceneName", record.sceneName}};
    WriteNeighbour(json, "left", record.left);
    WriteNeighbour(json, "right", record.right);
    WriteNeighbour(json, "top", record.top);
    WriteNeighbour(json, "bottom", record.bottom);
}

void from_json(const Engine::Json& json, RoomJSON& record) {
    record.scenes = ReadRecordList<RoomSceneJSON>(json, "scenes", "rooms");
}

void to_json(Engine::Json& json, const RoomJSON& record) { json = Engine::Json{{"scenes", record.scenes}}; }

}  // namespace Game
