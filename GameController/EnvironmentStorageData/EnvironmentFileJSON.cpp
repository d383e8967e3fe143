/*
 * Converts the stored pairs to and from JSON through overloads that the JSON library finds by
 * argument type.
 */
#include "GameController/EnvironmentStorageData/EnvironmentFileJSON.h"

#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {

void from_json(const Engine::Json& json, EnvironmentEntryJSON& entry) {
    // A missing key or a value that is not text throws here, which is how an entry shows itself as
    // bad.
    json.at("key").get_to(entry.key);
    json.at("value").get_to(entry.value);
}

void to_json(Engine::Json& json, const EnvironmentEntryJSON& entry) {
    json = Engine::Json{{"key", entry.key}, {"value", entry.value}};
}

void from_json(const Engine::Json& json, EnvironmentFileJSON& file) {
    file.entries = ReadRecordList<EnvironmentEntryJSON>(json, "entries", EnvironmentStorage::FileName);
}

void to_json(Engine::Json& json, const EnvironmentFileJSON& file) {
    json = Engine::Json::object();
    // Made before the loop, so that an empty storage still writes an "entries" list.
    json["entries"] = Engine::Json::array();
    for (const auto& entry : file.entries) json["entries"].push_back(entry);
}

}  // namespace Game
