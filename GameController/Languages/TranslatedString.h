#pragma once

#include "GameController/Generics/Repositories.h"
#include "GameController/Languages/Language.h"

#include <map>
#include <string>

namespace Game {

// One text in the four languages, kept under its key.
struct TranslatedString : IHasID<> {
    TranslatedString() = default;
    TranslatedString(std::string key, std::map<Language, std::string> strings)
        : Key(std::move(key)), Strings(std::move(strings)) {}

    std::string ID() const override { return Key; }

    std::string Key;
    // Always holds the four languages.
    std::map<Language, std::string> Strings;
};

inline bool operator==(const TranslatedString& a, const TranslatedString& b) { return a.Key == b.Key; }

}  // namespace Game
