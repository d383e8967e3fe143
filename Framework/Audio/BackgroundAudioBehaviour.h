#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class AudioSource;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// Sits beside the audio source of a music template and tells the music player how loud the music
// plays and how long it takes to fade in.
class BackgroundAudioBehaviour : public Engine::Component {
public:
    float TargetVolume = 0.5f;
    float FadeInDuration = 3.0f;

    // The audio source on this object (nullptr when the template lacks one).
    Engine::AudioSource* AudioSource() const;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
