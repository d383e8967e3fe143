/*
 * Reads the character-stages file into plain records; checkpoint names stay text here and are
 * resolved later by CharacterStageRepository.
 */
#include "GameController/CharacterProgress/CharacterStageJSON.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {

void from_json(const Engine::Json& json, CharacterStageJSON& record) {
    if (auto it = json.find("checkpoint"); it != json.end() && !it->is_null()) {
        record.checkpoint = it->get<std::string>();
    }
    // The key is required: at() throws when it is missing.
    json.at("key").get_to(record.key);
}

void from_json(const Engine::Json& json, CharacterStageFileJSON& record) {
    record.stages = ReadRecordList<CharacterStageJSON>(json, "stages", "character_stages");
}

}  // namespace Game
