/*
 * Converts the seen hints to and from JSON: a "seen" array with one object per hint, holding just
 * its checkpoint name. Reading an object without that name throws.
 */
#include "GameController/HintsProgress/SeenHintJSON.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {

void from_json(const Engine::Json& json, SeenHintJson& record) {
    json.at("checkpoint_name").get_to(record.checkpoint_name);
}

void to_json(Engine::Json& json, const SeenHintJson& record) {
    json = Engine::Json{{"checkpoint_name", record.checkpoint_name}};
}

void from_json(const Engine::Json& json, HintSeenFileJSON& record) {
    record.seen = ReadRecordList<SeenHintJson>(json, "seen", "seen_hints.json");
}

void to_json(Engine::Json& json, const HintSeenFileJSON& record) { json = Engine::Json{{"seen", record.seen}}; }

}  // namespace Game
