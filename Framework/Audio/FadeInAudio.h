#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"

#include <memory>
#include <string>

namespace Engine {
class AudioMixer;
class AudioSource;
}  // namespace Engine

namespace Game {

// Timed fades, each to be started as a sequence of the component that owns it
// (StartSequence(FadeInAudio::StartFade(...))). Each step adds the frame time to the elapsed time
// and sets the level for elapsed / duration; the first step runs at once and the last one sets
// the target exactly. A duration of 0 or less sets the target at once.
class FadeInAudio {
public:
    // The source's volume from where it is to targetVolume, linearly.
    static Engine::Sequence StartFade(Engine::Handle<Engine::AudioSource> audioSource, float duration, float targetVolume);
    // The exposed mixer parameter (decibels) from its present level to targetVolume (linear, kept
    // within 0.0001..1), interpolated on the linear level. The source is not touched: the fade is
    // carried by the mixer parameter.
    static Engine::Sequence StartFade(std::shared_ptr<Engine::AudioMixer> audioMixer,
                                      Engine::Handle<Engine::AudioSource> audioSource, std::string exposedParam,
                                      float duration, float targetVolume);
};

}  // namespace Game
