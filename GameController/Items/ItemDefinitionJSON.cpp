/*
 * Reads the items data file into plain records; at() makes both "name" and "path" required, so a
 * record lacking either throws.
 */
#include "GameController/Items/ItemDefinitionJSON.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {

void from_json(const Engine::Json& json, ItemDefinitionJSON& record) {
    json.at("name").get_to(record.name);
    json.at("path").get_to(record.path);
}

void from_json(const Engine::Json& json, ItemDefinitionFileJSON& record) {
    record.items = ReadRecordList<ItemDefinitionJSON>(json, "items", "items");
}

}  // namespace Game
