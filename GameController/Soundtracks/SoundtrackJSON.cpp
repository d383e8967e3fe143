/*
 * Reads a story's soundtrack file from the outside in: the file holds rooms, and each room holds
 * its conditionals. There is no writing side.
 */
#include "GameController/Soundtracks/SoundtrackJSON.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {

void from_json(const Engine::Json& json, SoundtrackConditionalJSON& record) {
    // Both keys are required in a conditional, and at() throws if one is missing.
    json.at("checkpoint_name").get_to(record.checkpoint_name);
    json.at("soundtrack").get_to(record.soundtrack);
}

void from_json(const Engine::Json& json, RoomSoundtrackDataJSON& record) {
    json.at("room_name").get_to(record.room_name);
    json.at("default_soundtrack").get_to(record.default_soundtrack);
    record.conditionals = ReadRecordList<SoundtrackConditionalJSON>(json, "conditionals", "soundtracks");
}

void from_json(const Engine::Json& json, SoundtrackFileJSON& record) {
    // The global soundtrack is optional, unlike a room's default, which must be present.
    record.global_soundtrack = ReadOptionalString(json, "global_soundtrack");
    record.rooms = ReadRecordList<RoomSoundtrackDataJSON>(json, "rooms", "soundtracks");
}

}  // namespace Game
