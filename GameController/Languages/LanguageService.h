#pragma once

#include "GameController/Languages/LanguageRepository.h"

#include <string>

namespace Game {

// A story's texts (its own and the global ones) in the language chosen in the stored settings.
class LanguageService {
public:
    explicit LanguageService(LanguageRepository& languageRepository) : languageRepository(languageRepository) {}

    // The text of the key in the stored language, read anew on every call; empty for a missing key.
    std::string GetText(const std::string& key) const { return languageRepository.GetText(key); }
    const Engine::OrderedMap<std::string, TranslatedString>& Data() const { return languageRepository.Data(); }

private:
    LanguageRepository& languageRepository;
};

}  // namespace Game
