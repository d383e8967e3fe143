#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <memory>
#include <string>

namespace Engine {
class AudioMixer;
class Slider;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// Turns a volume slider's value into a mixer level; the slider's value change is bound to
// ChangeSoundVolume in the scene.
class GeneralAudioMixerBehaviour : public Engine::Component {
public:
    // log10(value) x multiplier, in decibels: with a multiplier of 20 the level of a linear
    // volume (1 gives 0 dB, 0.1 gives -20 dB). A volume of 0 or less is silence (the mixer's
    // lowest level) instead of minus infinity.
    static float MixerLevel(float value, float multiplier = 20.0f);

    std::shared_ptr<Engine::AudioMixer> generalAudioMixer;
    std::string volumeParameter;
    float multiplier = 20.0f;
    // The slider whose value change is bound here; kept for the scene's wiring only.
    Engine::Handle<Engine::Slider> slider;

    void ChangeSoundVolume(float value);

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
