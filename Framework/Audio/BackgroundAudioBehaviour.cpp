/*
 * Looks up the audio source on its own object at each call instead of caching it, and exposes the
 * two fade settings so a template can override their defaults.
 */
#include "Framework/Audio/BackgroundAudioBehaviour.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/TypeRegistry.h"

namespace Game {

Engine::AudioSource* BackgroundAudioBehaviour::AudioSource() const { return GetComponent<Engine::AudioSource>(); }

void BackgroundAudioBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BackgroundAudioBehaviour>("BackgroundAudioBehaviour")
        .Field("TargetVolume", &BackgroundAudioBehaviour::TargetVolume)
        .Field("FadeInDuration", &BackgroundAudioBehaviour::FadeInDuration);
}

}  // namespace Game
