#pragma once

#include "Engine/Platform/Event.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Languages/Language.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsRepository.h"

#include <string>

namespace Game {

// The stored settings as the interface sees them; tells the visible texts when the language changes.
class PlayerPrefsService : public Singleton<PlayerPrefsService> {
public:
    // Stores the language and raises LanguageChanged, also when the value is the same.
    void SetLanguage(const std::string& value);
    std::string GetLanguage() const { return repo.GetLanguage(); }
    bool HasKeyLanguage() const { return repo.HasKeyLanguage(); }

    // The stored language as a Language. A stored name that is none of the four reads as English
    // (the stored value is left alone, with one warning per such value).
    Language CurrentLanguage();

    void SetSFX(float value) { repo.SetSFX(value); }
    float GetSFX() const { return repo.GetSFX(); }
    void SetMusicSound(float value) { repo.SetMusicSound(value); }
    float GetMusicSound() const { return repo.GetMusicSound(); }

    Engine::Event<Engine::EventArgs> LanguageChanged;

private:
    friend class Singleton<PlayerPrefsService>;
    PlayerPrefsService() : repo(PlayerPrefsRepository::Instance()) {}

    PlayerPrefsRepository& repo;
    std::string lastUnknownLanguage;
};

}  // namespace Game
