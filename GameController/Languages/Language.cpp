/*
 * Converts between languages and their stored names through one table that serves both directions,
 * so a new language needs an entry here as well as in the enum.
 */
#include "GameController/Languages/Language.h"

#include <array>
#include <cctype>
#include <utility>

namespace Game {
namespace {

constexpr std::array<std::pair<Language, std::string_view>, 4> kNames{{
    {Language::English, "english"},
    {Language::Romanian, "romanian"},
    {Language::German, "german"},
    {Language::French, "french"},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold for
        // non-ASCII bytes, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Language> LanguageFromName(std::string_view name) {
    for (const auto& [language, languageName] : kNames) {
        if (EqualsIgnoringCase(name, languageName)) return language;
    }
    return std::nullopt;
}

std::string LanguageName(Language language) {
    for (const auto& [known, languageName] : kNames) {
        if (known == language) return std::string(languageName);
    }
    // Reached just for a value outside the table, such as an integer cast to the enum.
    return "english";
}

}  // namespace Game
