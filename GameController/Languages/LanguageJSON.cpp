/*
 * Turns a texts data file into records, working inwards from the "texts" list to each text and its
 * translations. Each level's from_json is found by the type being read.
 */
#include "GameController/Languages/LanguageJSON.h"

#include "GameController/Generics/JsonRecords.h"

#include <stdexcept>

namespace Game {

void from_json(const Engine::Json& json, LanguageJSON& record) {
    // A translation not written yet reads empty; the ones given are kept.
    if (!json.is_object()) throw std::invalid_argument("'languages' is not an object");
    record.english = ReadOptionalString(json, "english");
    record.romanian = ReadOptionalString(json, "romanian");
    record.german = ReadOptionalString(json, "german");
    record.french = ReadOptionalString(json, "french");
}

// Both fields are required, unlike the single translations: a text without "languages" throws,
// while an empty "languages" object gives four empty strings.
void from_json(const Engine::Json& json, TextJSON& record) {
    json.at("key").get_to(record.key);
    json.at("languages").get_to(record.languages);
}

void from_json(const Engine::Json& json, LanguageParentJSON& record) {
    record.texts = ReadRecordList<TextJSON>(json, "texts", "languages");
}

}  // namespace Game
