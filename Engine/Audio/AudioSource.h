#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Component.h"

#include <memory>

namespace Engine {

class TypeRegistry;

// Plays one clip at a volume through an optional mixer group. Headless it keeps the playing
// time: a source that does not loop stops once its clip's length has passed. Disabling it (or
// its object) stops it. Scene-file fields: "clip" (resource path), "volume" (0..1), "loop",
// "outputGroup" ("<mixer path>:<group name>").
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& GetClip() const { return clip; }
    // A different clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> value);
    float Volume() const { return volume; }
    // Clamped to 0..1.
    void SetVolume(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return outputGroup; }
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) { outputGroup = std::move(group); }

    // Plays the clip from its start (restarting it when it plays already). Without a clip nothing
    // happens; a disabled source or one on an inactive object logs a warning and stays silent.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip (wrapped for a looping source); 0 when not playing.
    float Time() const;
    // The volume after the mixer groups: what the backend plays at.
    float Gain() const;

    // Ends a finished play and passes the source's state to the backend; called every frame.
    void UpdatePlayback();

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void RegisterType(TypeRegistry& registry);

private:
    float Elapsed() const;
    bool Finished() const;

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    std::shared_ptr<AudioMixerGroup> outputGroup;

    bool playing = false;
    double startTime = 0;
};

}  // namespace Engine
