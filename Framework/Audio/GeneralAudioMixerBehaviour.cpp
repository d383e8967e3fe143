/*
 * Converts a linear volume to decibels and writes it to the mixer parameter named in the scene.
 * MixerLevel is static, so the music player can use the same conversion for stored volumes without
 * owning a slider.
 */
#include "Framework/Audio/GeneralAudioMixerBehaviour.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/Decibels.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Slider.h"

#include <cmath>

namespace Game {

float GeneralAudioMixerBehaviour::MixerLevel(float value, float multiplier) {
    // Written as a negated test so that NaN also ends up as silence.
    if (!(value > 0)) return Engine::Decibels::MinDecibels;
    // With a multiplier of 20, 0.5 gives about -6 dB; with 40, about -12 dB.
    return Engine::Decibels::Clamp(std::log10(value) * multiplier);
}

void GeneralAudioMixerBehaviour::ChangeSoundVolume(float value) {
    if (!generalAudioMixer) return;
    generalAudioMixer->SetFloat(volumeParameter, MixerLevel(value, multiplier));
}

void GeneralAudioMixerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<GeneralAudioMixerBehaviour>("GeneralAudioMixerBehaviour")
        .Field("generalAudioMixer", &GeneralAudioMixerBehaviour::generalAudioMixer)
        .Field("volumeParameter", &GeneralAudioMixerBehaviour::volumeParameter)
        .Field("multiplier", &GeneralAudioMixerBehaviour::multiplier)
        .Field("slider", &GeneralAudioMixerBehaviour::slider)
        .Method("ChangeSoundVolume", &GeneralAudioMixerBehaviour::ChangeSoundVolume);
}

}  // namespace Game
