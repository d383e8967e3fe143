/*
 * Converts a story's saved progress between JSON and plain records, reading and writing the same
 * two keys, "reached" and "name", so that a saved file loads back to the same list.
 */
#include "GameController/PlayerProgress/PlayerProgressJSON.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {

// at() throws when "name" is absent, so a record without a name never loads as an empty one.
void from_json(const Engine::Json& json, CheckpointReachedJSON& record) { json.at("name").get_to(record.name); }

void to_json(Engine::Json& json, const CheckpointReachedJSON& record) { json = Engine::Json{{"name", record.name}}; }

void from_json(const Engine::Json& json, PlayerProgressFileJSON& record) {
    record.reached = ReadRecordList<CheckpointReachedJSON>(json, "reached", "player_progress.json");
}

void to_json(Engine::Json& json, const PlayerProgressFileJSON& record) {
    json = Engine::Json{{"reached", record.reached}};
}

}  // namespace Game
