/*
 * Reads a story's hints file into plain records: checkpoint, key and scene name must be present,
 * since at() throws without them, while the picture name may be missing.
 */
#include "GameController/Hints/HintJSON.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {

void from_json(const Engine::Json& json, HintJSON& record) {
    json.at("checkpoint").get_to(record.checkpoint);
    json.at("key").get_to(record.key);
    json.at("sceneName").get_to(record.sceneName);
    record.imageName = ReadOptionalString(json, "imageName");
}

void from_json(const Engine::Json& json, HintFileJSON& record) {
    record.hints = ReadRecordList<HintJSON>(json, "hints", "hints");
}

}  // namespace Game
