#pragma once

#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>

namespace Engine {
class AudioSource;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;

// SoundManager for objects inside buffered state copies: its play-on-start waits until its copy
// is shown, not until the scene starts.
class BufferedSoundManager : public BufferedMonoBehaviour {
public:
    bool CanRepeat = false;
    bool CanPlayOnStart = false;
    bool CanOverride = false;
    std::string environmentKey;

    void PlaySound();

    Game::EnvironmentStorage* environmentStorage() const;
    Engine::AudioSource* audioSource() const;

    void BufferedOnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
