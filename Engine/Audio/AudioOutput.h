#pragma once

#include <optional>

namespace Engine {

class AudioClip;
class AudioSource;

// The real sound output, implemented by the window backend. Headless none is installed and
// sources only keep their playing time.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Asked once when a clip is loaded: its real length in seconds, when the file can be read.
    virtual std::optional<float> ClipLength(const AudioClip& clip) = 0;
    // The source starts its clip from the beginning (restarting it when it plays already).
    virtual void Play(const AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    // Once per frame for every playing source: its gain after its mixer groups (0..1 and above).
    virtual void Update(const AudioSource& source, float gain) = 0;
    // The source is being destroyed; nothing of it may be kept.
    virtual void Forget(const AudioSource& source) = 0;
};

// Where the installed backend is kept; the backend owns itself and uninstalls with nullptr.
class AudioOutput {
public:
    static void SetBackend(AudioBackend* backend);
    static AudioBackend* Backend();
};

}  // namespace Engine
