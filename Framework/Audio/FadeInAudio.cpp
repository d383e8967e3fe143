/*
 * Fades a source's volume or a mixer parameter in coroutines that take one step per frame. Both
 * overloads share Progress for the fraction done and differ in the level they write.
 */
#include "Framework/Audio/FadeInAudio.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Decibels.h"
#include "Engine/Platform/Clock.h"

#include <algorithm>

namespace Game {
namespace {

// Callers have already returned for a duration of 0 or less, so the division is sound; the clamp
// absorbs the overshoot of the last frame.
float Progress(float elapsed, float duration) { return std::clamp(elapsed / duration, 0.0f, 1.0f); }

}  // namespace

Engine::Sequence FadeInAudio::StartFade(Engine::Handle<Engine::AudioSource> audioSource, float duration,
                                        float targetVolume) {
    if (!audioSource) co_return;
    if (duration <= 0) {
        audioSource->SetVolume(targetVolume);
        co_return;
    }
    const float start = audioSource->Volume();
    float elapsed = 0;
    while (elapsed < duration) {
        // Time is added before the level is set, so the final step reaches fraction 1. With a
        // duration of 1 and frames of 0.4, the fractions are 0.4, 0.8 and 1.
        elapsed += Engine::Clock::DeltaTime();
        // Resolved again at each step because the source can be destroyed between frames, which
        // ends the fade.
        auto* source = audioSource.Get();
        if (!source) co_return;
        const float f = Progress(elapsed, duration);
        source->SetVolume(f >= 1.0f ? targetVolume : start + (targetVolume - start) * f);
        co_await Engine::NextFrame();
    }
}

Engine::Sequence FadeInAudio::StartFade(std::shared_ptr<Engine::AudioMixer> audioMixer,
                                        Engine::Handle<Engine::AudioSource> /*audioSource*/, std::string exposedParam,
                                        float duration, float targetVolume) {
    if (!audioMixer) co_return;
    // The lower bound keeps the logarithm finite: 0.0001 is -80 dB.
    const float target = std::clamp(targetVolume, 0.0001f, 1.0f);
    if (duration <= 0) {
        audioMixer->SetFloat(exposedParam, Engine::Decibels::FromLinear(target));
        co_return;
    }
    float present = 0;
    audioMixer->GetFloat(exposedParam, present);
    const float current = Engine::Decibels::ToLinear(present);
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Engine::Clock::DeltaTime();
        const float f = Progress(elapsed, duration);
        audioMixer->SetFloat(exposedParam, Engine::Decibels::FromLinear(f >= 1.0f ? target : current + (target - current) * f));
        co_await Engine::NextFrame();
    }
}

}  // namespace Game
