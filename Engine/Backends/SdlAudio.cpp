/*
 * Plays the engine's audio sources through SDL_mixer. Open starts the device and registers this
 * object as the AudioOutput backend; Play takes the clip's decoded chunk from a cache, starts it
 * on a mixer channel and records the pair in two maps, one for each direction. Stop, Update and
 * ChannelOf find the channel through those maps. They are keyed by the source's address, so a
 * source has to be forgotten before it is destroyed. While the device is not open, Play does
 * nothing and clips have no length.
 */
#include "Engine/Backends/SdlAudio.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace Engine {
namespace {

constexpr int StartChannels = 32;
constexpr int MaxChannels = 256;

// Gain 0.5 becomes 64 of the mixer's 128; gains above 1 are cut to full volume.
int MixerVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

uint32_t LittleEndian32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    // Bytes 10 B1 02 00 (hex) give 176400. The top byte is widened to unsigned first, because
    // shifting 0x80 or more by 24 would overflow an int.
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

// The seconds a RIFF WAVE file holds, from its header alone (its sound bytes over its bytes a
// second); nothing when the header cannot tell.
std::optional<float> WaveSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return std::nullopt;
    uint32_t bytesPerSecond = 0;
    char chunk[8];
    while (in.read(chunk, sizeof chunk)) {
        const uint32_t size = LittleEndian32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0) {
            // Without an earlier "fmt " chunk there is no rate to divide by, and a size of all
            // ones is not taken as a real length.
            if (bytesPerSecond == 0 || size == UINT32_MAX) return std::nullopt;
            return static_cast<float>(static_cast<double>(size) / bytesPerSecond);
        }
        // RIFF chunks are padded to an even length, so a chunk of 7 bytes takes up 8. For "fmt "
        // the 16 bytes read below are taken off again: a size of 18 leaves 2 to skip.
        uint32_t skip = size + (size & 1);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char format[16];
            if (size < sizeof format || !in.read(format, sizeof format)) return std::nullopt;
            bytesPerSecond = LittleEndian32(format + 8);
            skip -= sizeof format;
        }
        in.seekg(skip, std::ios::cur);
    }
    return std::nullopt;
}

}  // namespace

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Open() {
    if (open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No audio device ({0}); the game runs silent.", SDL_GetError());
        return false;
    }
    subsystemStarted = true;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info("No audio device ({0}); the game runs silent.", Mix_GetError());
        // Undoes the steps above, so that a later Open can start afresh.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted = false;
        return false;
    }
    Uint16 format = 0;
    // The device may run at another format than the one asked for; ClipLength needs the real one.
    Mix_QuerySpec(&frequency, &format, &channels);
    bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    Mix_AllocateChannels(StartChannels);
    open = true;
    AudioOutput::SetBackend(this);
    return true;
}

void SdlAudio::Close() {
    // Unregisters first, and only if no other backend has taken its place since.
    if (AudioOutput::Backend() == this) AudioOutput::SetBackend(nullptr);
    if (open) {
        Mix_HaltChannel(-1);
        // Chunks have to be freed while the mixer is still open, and after the channels playing
        // them are halted.
        chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        open = false;
    }
    if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted = false;
    channelOfSource.clear();
    sourceOfChannel.clear();
}

std::optional<std::string> SdlAudio::ClipFile(const std::string& clipName) {
    for (const char* extension : ClipExtensions) {
        if (auto file = Resources::FindFile("Assets/" + clipName, extension)) return file;
    }
    return std::nullopt;
}

Mix_Chunk* SdlAudio::ChunkFor(const std::string& clipName) {
    // A null entry counts as found too, so a missing or unreadable sound is not looked up on disk
    // again at each play.
    if (auto it = chunks.find(clipName); it != chunks.end()) return it->second.get();
    Mix_Chunk* chunk = nullptr;
    const std::optional<std::string> file = ClipFile(clipName);
    if (file) {
        chunk = Mix_LoadWAV(file->c_str());
        if (!chunk && reported.insert(clipName).second) {
            Log::Warning("The sound {0} could not be read ({1}); it plays as silence.", clipName, Mix_GetError());
        }
    } else if (reported.insert(clipName).second) {
        Log::Warning("The sound {0} is missing from Assets; it plays as silence.", clipName);
    }
    chunks[clipName].reset(chunk);
    return chunk;
}

std::optional<float> SdlAudio::ClipLength(const AudioClip& clip) {
    if (!open) return std::nullopt;
    // A WAVE file's header tells its length, so that a scene's sounds are decoded when first
    // played rather than all while the scene loads.
    if (chunks.find(clip.Name()) == chunks.end()) {
        const std::optional<std::string> file = ClipFile(clip.Name());
        if (file && file->size() > 4 && file->compare(file->size() - 4, 4, ".wav") == 0) {
            if (auto seconds = WaveSeconds(*file)) return seconds;
        }
    }
    Mix_Chunk* chunk = ChunkFor(clip.Name());
    // Loaded chunks are already converted to the device's format, so its rate applies: 44100 * 2 *
    // 2 is 176400 bytes a second, and a chunk of 352800 bytes lasts 2 seconds.
    const int bytesPerSecond = frequency * channels * bytesPerSample;
    if (!chunk || bytesPerSecond <= 0) return std::nullopt;
    return static_cast<float>(chunk->alen) / static_cast<float>(bytesPerSecond);
}

int SdlAudio::StartChannel(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: make more, up to a limit.
        const int allocated = Mix_AllocateChannels(-1);
        if (allocated < MaxChannels) {
            Mix_AllocateChannels(std::min(MaxChannels, allocated * 2));
            channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
    }
    return channel;
}

void SdlAudio::Play(const AudioSource& source) {
    if (!open) return;
    // A source holds one channel at most, so playing it again restarts the sound rather than
    // layering it.
    Stop(source);
    const auto& clip = source.GetClip();
    Mix_Chunk* chunk = clip ? ChunkFor(clip->Name()) : nullptr;
    if (!chunk) return;
    const int channel = StartChannel(chunk, source.Loop());
    if (channel < 0) {
        Log::Warning("No free sound channel for {0}; it is not heard.", clip->Name());
        return;
    }
    // A channel that finished on its own may still be listed for the source that used it.
    if (auto previous = sourceOfChannel.find(channel); previous != sourceOfChannel.end()) channelOfSource.erase(previous->second);
    sourceOfChannel[channel] = &source;
    channelOfSource[&source] = channel;
    // Set on each start, since a channel keeps the volume of the sound it played before.
    Mix_Volume(channel, MixerVolume(source.Gain()));
}

void SdlAudio::Stop(const AudioSource& source) {
    auto it = channelOfSource.find(&source);
    if (it == channelOfSource.end()) return;
    if (open) Mix_HaltChannel(it->second);
    // This erase comes first because it->second is gone once the other entry is erased.
    sourceOfChannel.erase(it->second);
    channelOfSource.erase(it);
}

void SdlAudio::Update(const AudioSource& source, float gain) {
    if (auto it = channelOfSource.find(&source); it != channelOfSource.end() && open) Mix_Volume(it->second, MixerVolume(gain));
}

void SdlAudio::Forget(const AudioSource& source) { Stop(source); }

std::optional<int> SdlAudio::ChannelOf(const AudioSource& source) const {
    auto it = channelOfSource.find(&source);
    // A sound that ended by itself stays in the maps until its source is stopped or the channel is
    // reused, so the mixer is asked whether it still plays.
    if (it == channelOfSource.end() || !Mix_Playing(it->second)) return std::nullopt;
    return it->second;
}

}  // namespace Engine
