/*
 * Converts a story's owned items to and from JSON; of an item's fields, only the name must be
 * present when reading.
 */
#include "GameController/Inventory/InventoryJSON.h"

#include "GameController/Generics/JsonRecords.h"
#include "GameController/Inventory/OwnedItem.h"

namespace Game {

void from_json(const Engine::Json& json, OwnedItemJSON& record) {
    json.at("name").get_to(record.name);
    // A value that is not a whole number from 0 to MaxPosition leaves the position empty, and the
    // inventory repository then picks a free one.
    if (const auto position = ReadWholeNumber(json, "position", 0, OwnedItem::MaxPosition)) {
        record.position = static_cast<int>(*position);
    }
    record.content = ReadOptionalString(json, "content");
}

void to_json(Engine::Json& json, const OwnedItemJSON& record) {
    // An empty position is written as 0, which reads back as a real position.
    json = Engine::Json{{"name", record.name}, {"position", record.position.value_or(0)}, {"content", record.content}};
}

void from_json(const Engine::Json& json, InventoryFileJSON& record) {
    record.owned = ReadRecordList<OwnedItemJSON>(json, "owned", "inventory.json");
}

void to_json(Engine::Json& json, const InventoryFileJSON& record) { json = Engine::Json{{"owned", record.owned}}; }

}  // namespace Game
