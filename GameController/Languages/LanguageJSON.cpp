#include "GameController/Languages/LanguageJSON.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {

void from_json(const Engine::Json& json, LanguageJSON& record) {
    json.at("english").get_to(record.english);
    json.at("romanian").get_to(record.romanian);
    json.at("german").get_to(record.german);
    json.at("french").get_to(record.french);
}

void from_json(const Engine::Json& json, TextJSON& record) {
    json.at("key").get_to(record.key);
    json.at("languages").get_to(record.languages);
}

void from_json(const Engine::Json& json, LanguageParentJSON& record) {
    record.texts = ReadRecordList<TextJSON>(json, "texts", "languages");
}

}  // namespace Game
