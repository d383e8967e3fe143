#pragma once

#include "Engine/Audio/AudioOutput.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct Mix_Chunk;

namespace Engine {

// Plays the audio sources through SDL2_mixer: each playing source has a mixer channel, its
// volume following the source's gain every frame. Clips are read from Assets/ by resource path
// (".ogg", ".wav", ".mp3", ".flac"); a clip that is missing or unreadable plays as silence. With
// no audio device Open fails, a note goes to the log, and the game runs silent.
class SdlAudio : public AudioBackend {
public:
    static constexpr const char* ClipExtensions[] = {".ogg", ".wav", ".mp3", ".flac"};

    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device and installs itself as the audio backend; false (logged) without a device.
    bool Open();
    void Close();

    std::optional<float> ClipLength(const AudioClip& clip) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Update(const AudioSource& source, float gain) override;
    void Forget(const AudioSource& source) override;

    // The channel a source plays on, when it plays (tests).
    std::optional<int> ChannelOf(const AudioSource& source) const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    // The clip's file: the first kind of ClipExtensions found under Assets/.
    static std::optional<std::string> ClipFile(const std::string& clipName);
    Mix_Chunk* ChunkFor(const std::string& clipName);
    int StartChannel(Mix_Chunk* chunk, bool loop);

    bool open = false;
    bool subsystemStarted = false;
    int frequency = 0;
    int channels = 0;
    int bytesPerSample = 0;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks;  // nullptr: no sound for that clip
    std::map<const AudioSource*, int> channelOfSource;
    std::map<int, const AudioSource*> sourceOfChannel;
    std::set<std::string> reported;
};

}  // namespace Engine
