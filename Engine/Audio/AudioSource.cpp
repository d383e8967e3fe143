/*
 * Keeps a play as a flag plus the world time at which it began, and works out everything else from
 * the clock. Play sets both and tells the backend; UpdatePlayback then either hands over the
 * current gain or, once the clip has run out, stops the play. The backend is looked up at each use
 * and may be null, in which case the timing works the same.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioPlayback.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // Setting the same clip again leaves a running play alone. Otherwise Stop comes before the
    // change, so the backend still sees the old clip when it is told.
    if (value == clip) return;
    Stop();
    clip = std::move(value);
}

// std::clamp lets NaN through because its comparisons fail, so NaN is turned into silence first.
void AudioSource::SetVolume(float value) { volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("The audio source on {0} is disabled or inactive and cannot play.", GetGameObject().Name());
        return;
    }
    playing = true;
    startTime = World::Current().Time();
    if (auto* backend = AudioOutput::Backend()) backend->Play(*this);
}

void AudioSource::Stop() {
    if (!playing) return;
    playing = false;
    if (auto* backend = AudioOutput::Backend()) backend->Stop(*this);
}

float AudioSource::Elapsed() const { return static_cast<float>(World::Current().Time() - startTime); }

// A 2 second clip started at world time 10 is finished from time 12 on.
bool AudioSource::Finished() const { return !loop && clip && Elapsed() >= clip->Length(); }

bool AudioSource::IsPlaying() const { return playing && clip && !Finished(); }

float AudioSource::Time() const {
    if (!IsPlaying()) return 0.0f;
    const float elapsed = Elapsed();
    // With a 2 second clip, 5 elapsed seconds give 1 when looping. The length check keeps fmod
    // away from a zero divisor.
    return loop && clip->Length() > 0 ? std::fmod(elapsed, clip->Length()) : elapsed;
}

float AudioSource::Gain() const {
    // Scene files write the volume directly, so it is clamped here as well.
    return std::clamp(volume, 0.0f, 1.0f) * (outputGroup ? outputGroup->Gain() : 1.0f);
}

void AudioSource::UpdatePlayback() {
    if (!playing) return;
    // The flag outlives the clip until this step, and Stop needs it still set to reach the
    // backend.
    if (!IsPlaying()) {
        Stop();
        return;
    }
    if (auto* backend = AudioOutput::Backend()) backend->Update(*this, Gain());
}

void AudioSource::OnCreate() { World::Current().System<AudioPlayback>().Add(*this); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    if (auto* backend = AudioOutput::Backend()) backend->Forget(*this);
}

void AudioSource::RegisterType(TypeRegistry& registry) {
    registry.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("outputGroup", &AudioSource::outputGroup);
}

}  // namespace Engine
