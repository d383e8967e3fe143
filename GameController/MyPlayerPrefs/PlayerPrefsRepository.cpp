/*
 * Reads and writes the player's language and volumes directly in the stored settings, keeping no
 * copy of its own. Getters supply the default when a key has no value, and the volume setters
 * check the range before writing.
 */
#include "GameController/MyPlayerPrefs/PlayerPrefsRepository.h"

#include "Engine/Platform/Log.h"
#include "Engine/Platform/StoredSettings.h"

namespace Game {
namespace {

// Also refuses NaN, which fails both comparisons.
bool IsVolume(float value) { return value >= 0.0f && value <= 1.0f; }

}  // namespace

// Stores the string as given, known language or not; PlayerPrefsService interprets it when
// reading.
void PlayerPrefsRepository::SetLanguage(const std::string& value) {
    Engine::StoredSettings::Instance().SetString(LANGUAGE_KEY, value);
}

std::string PlayerPrefsRepository::GetLanguage() const {
    return Engine::StoredSettings::Instance().GetString(LANGUAGE_KEY, DEFAULT_LANGUAGE);
}

// Tells a stored "english" from the default, which GetLanguage returns alike.
bool PlayerPrefsRepository::HasKeyLanguage() const { return Engine::StoredSettings::Instance().HasKey(LANGUAGE_KEY); }

void PlayerPrefsRepository::SetSFX(float value) {
    // A refused value leaves the stored one in place: with 0.4 stored, setting 1.5 logs a warning
    // and 0.4 remains.
    if (!IsVolume(value)) {
        Engine::Log::Warning("Cannot set value {0} to SFX.", value);
        return;
    }
    Engine::StoredSettings::Instance().SetFloat(SFX_KEY, value);
}

float PlayerPrefsRepository::GetSFX() const {
    return Engine::StoredSettings::Instance().GetFloat(SFX_KEY, DEFAULT_SFX_VALUE);
}

void PlayerPrefsRepository::SetMusicSound(float value) {
    if (!IsVolume(value)) {
        Engine::Log::Warning("Cannot set value {0} to music sound.", value);
        return;
    }
    Engine::StoredSettings::Instance().SetFloat(MUSIC_KEY, value);
}

float PlayerPrefsRepository::GetMusicSound() const {
    return Engine::StoredSettings::Instance().GetFloat(MUSIC_KEY, DEFAULT_MUSIC_VALUE);
}

}  // namespace Game
