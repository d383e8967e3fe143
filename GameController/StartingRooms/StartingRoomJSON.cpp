/*
 * Reads the starting-room records from JSON, keeping them in a list whose order later becomes
 * their priority.
 */
#include "GameController/StartingRooms/StartingRoomJSON.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {

void from_json(const Engine::Json& json, StartingRoomJSON& record) {
    // Both keys are required: at() throws on a missing one.
    json.at("checkpoint_name").get_to(record.checkpoint_name);
    json.at("scene_name").get_to(record.scene_name);
}

void from_json(const Engine::Json& json, StartingRoomFileJSON& record) {
    record.starting_rooms = ReadRecordList<StartingRoomJSON>(json, "starting_rooms", "starting_rooms");
}

}  // namespace Game
