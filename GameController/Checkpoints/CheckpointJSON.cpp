/*
 * Converts checkpoint records between JSON and structs, using the same keys in both directions.
 */
#include "GameController/Checkpoints/CheckpointJSON.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {

void from_json(const Engine::Json& json, CheckpointJSON& record) {
    json.at("name").get_to(record.name);
    record.required = ReadStringList(json, "required");
}

void to_json(Engine::Json& json, const CheckpointJSON& record) {
    json = Engine::Json{{"name", record.name}, {"required", record.required}};
}

void from_json(const Engine::Json& json, CheckpointFileJSON& record) {
    record.checkpoints = ReadRecordList<CheckpointJSON>(json, "checkpoints", "checkpoints");
}

void to_json(Engine::Json& json, const CheckpointFileJSON& record) {
    // The inner braces form a key and value pair; with the outer braces alone the library would
    // build a two-element array, not an object.
    json = Engine::Json{{"checkpoints", record.checkpoints}};
}

}  // namespace Game
