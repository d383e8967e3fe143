#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Engine {
class AudioSource;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;

// Plays the audio source beside `owner` under the three rules of a sound effect:
//   1. a play-once sound (canRepeat false) whose key holds any value in the current story's
//      environment storage does not play;
//   2. a sound still playing is not restarted unless canOverride;
//   3. otherwise it plays from the start, and a play-once sound stores "Sound Played" under its key.
// Outside a room scene there is no story storage: a play-once sound then plays without being
// remembered.
void PlaySoundEffect(Engine::Component& owner, bool canRepeat, bool canOverride, const std::string& environmentKey);

class SoundManager;
// Plays the sound when the scene gave one (an optional sound field left empty plays nothing).
void PlayIfSet(SoundManager* sound);

// A sound effect on a scene object with an audio source; other behaviours hold a reference to it
// and call PlaySound().
class SoundManager : public Engine::Component {
public:
    static constexpr const char* PlayedMarker = "Sound Played";

    bool CanRepeat = false;
    bool CanPlayOnStart = false;
    bool CanOverride = false;
    std::string environmentKey;

    void PlaySound();

    // The current story's storage (nullptr outside a room scene) and the source on this object.
    Game::EnvironmentStorage* environmentStorage() const;
    Engine::AudioSource* audioSource() const;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
