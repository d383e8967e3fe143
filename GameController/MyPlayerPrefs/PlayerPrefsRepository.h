#pragma once

#include "GameController/Generics/ProviderRegistry.h"

#include <string>

namespace Game {

// The player's settings in the platform's stored settings: the language and the two volumes.
class PlayerPrefsRepository : public Singleton<PlayerPrefsRepository> {
public:
    static constexpr const char* LANGUAGE_KEY = "Language";
    static constexpr const char* SFX_KEY = "SFXVolume";
    static constexpr const char* MUSIC_KEY = "MusicVolume";
    static constexpr const char* DEFAULT_LANGUAGE = "english";
    static constexpr float DEFAULT_SFX_VALUE = 0.75f;
    static constexpr float DEFAULT_MUSIC_VALUE = 0.75f;

    void SetLanguage(const std::string& value);
    // The stored language, or "english" when none is stored.
    std::string GetLanguage() const;
    bool HasKeyLanguage() const;

    // A volume outside 0..1 is refused with a warning and nothing is stored.
    void SetSFX(float value);
    float GetSFX() const;
    void SetMusicSound(float value);
    float GetMusicSound() const;

private:
    friend class Singleton<PlayerPrefsRepository>;
    PlayerPrefsRepository() = default;
};

}  // namespace Game
