#pragma once

#include "Engine/Platform/Json.h"

#include <string>
#include <vector>

namespace Game {

// The records of the texts data files ("languages" of a story and "global_languages").
struct LanguageJSON {
    std::string english;
    std::string romanian;
    std::string german;
    std::string french;
};

struct TextJSON {
    std::string key;
    LanguageJSON languages;
};

struct LanguageParentJSON {
    std::vector<TextJSON> texts;
};

void from_json(const Engine::Json& json, LanguageJSON& record);
void from_json(const Engine::Json& json, TextJSON& record);
void from_json(const Engine::Json& json, LanguageParentJSON& record);

}  // namespace Game
