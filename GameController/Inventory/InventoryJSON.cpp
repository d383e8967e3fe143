#include "GameController/Inventory/InventoryJSON.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {

void from_json(const Engine::Json& json, OwnedItemJSON& record) {
    json.at("name").get_to(record.name);
    json.at("position").get_to(record.position);
    record.content = ReadOptionalString(json, "content");
}

void to_json(Engine::Json& json, const OwnedItemJSON& record) {
    json = Engine::Json{{"name", record.name}, {"position", record.position}, {"content", record.content}};
}

void from_json(const Engine::Json& json, InventoryFileJSON& record) {
    record.owned = ReadRecordList<OwnedItemJSON>(json, "owned", "inventory.json");
}

void to_json(Engine::Json& json, const InventoryFileJSON& record) { json = Engine::Json{{"owned", record.owned}}; }

}  // namespace Game
