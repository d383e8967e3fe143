#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

// The languages of the game's texts. Stored settings keep the lower-case name.
enum class Language { English = 0, Romanian = 1, German = 2, French = 3 };

// The language of a stored name, ignoring case ("French" is French); nothing for other names.
std::optional<Language> LanguageFromName(std::string_view name);

// The stored name of a language: "english", "romanian", "german" or "french".
std::string LanguageName(Language language);

}  // namespace Game
