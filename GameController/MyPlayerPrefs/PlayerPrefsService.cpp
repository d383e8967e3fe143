/*
 * Stores the language before raising LanguageChanged, so handlers that fetch texts get the new
 * one.
 */
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"

#include "Engine/Platform/Log.h"

namespace Game {

void PlayerPrefsService::SetLanguage(const std::string& value) {
    repo.SetLanguage(value);
    LanguageChanged.Raise(this, Engine::EventArgs{});
}

Language PlayerPrefsService::CurrentLanguage() {
    const std::string stored = repo.GetLanguage();
    if (auto language = LanguageFromName(stored)) return *language;
    // Texts ask for the language at every lookup, so the same unknown name is warned about once,
    // not each time.
    if (stored != lastUnknownLanguage) {
        Engine::Log::Warning("The stored language '{0}' is not known; English is used.", stored);
        lastUnknownLanguage = stored;
    }
    return Language::English;
}

}  // namespace Game
