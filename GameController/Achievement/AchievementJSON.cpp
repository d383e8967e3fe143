/*
 * Maps the achievement records to and from JSON, using the conversion hooks the JSON library finds
 * by argument type.
 */
#include "GameController/Achievement/AchievementJSON.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {

void from_json(const Engine::Json& json, AchievementJSON& record) {
    // at() throws on a missing key and get_to() on a wrong type, so a record needs its three keys,
    // each holding a string.
    json.at("name").get_to(record.name);
    json.at("steam_id").get_to(record.steam_id);
    json.at("checkpoint_name").get_to(record.checkpoint_name);
}

void to_json(Engine::Json& json, const AchievementJSON& record) {
    json = Engine::Json{
        {"name", record.name}, {"steam_id", record.steam_id}, {"checkpoint_name", record.checkpoint_name}};
}

void from_json(const Engine::Json& json, AchievementFileJSON& record) {
    record.achievements = ReadRecordList<AchievementJSON>(json, "achievements", "achievements");
}

void to_json(Engine::Json& json, const AchievementFileJSON& record) {
    json = Engine::Json{{"achievements", record.achievements}};
}

}  // namespace Game
