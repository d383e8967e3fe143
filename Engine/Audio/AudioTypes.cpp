/*
 * Teaches the asset cache to load clips, mixers and the parts of mixers, and registers the audio
 * source type. Groups and snapshots share one template that differs only in the lookup method and
 * in the word used for log messages. It loads the mixer through the same cache and then asks it
 * for the named part.
 */
#include "Engine/Audio/AudioTypes.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AssetCache.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"

namespace Engine {
namespace {

// "<mixer path>:<name>" split at the last ':'; the mixer comes from the asset cache.
template <typename Part>
std::shared_ptr<Part> LoadMixerPart(const std::string& reference, const char* kind,
                                    std::shared_ptr<Part> (AudioMixer::*find)(const std::string&)) {
    // Searching from the end lets the path hold colons itself: "a:b.mixer:Music" gives the path
    // "a:b.mixer" and the name "Music".
    const size_t colon = reference.rfind(':');
    // Both halves must have text, so ":Music" and "a.mixer:" are refused just like a reference
    // without a colon.
    if (colon == std::string::npos || colon == 0 || colon + 1 == reference.size()) {
        Log::Error("The mixer {0} \"{1}\" is not written as \"<mixer path>:<name>\".", kind, reference);
        return nullptr;
    }
    auto mixer = AssetCache::Instance().Load<AudioMixer>(reference.substr(0, colon));
    if (!mixer) return nullptr;
    auto part = ((*mixer).*find)(reference.substr(colon + 1));
    if (!part) Log::Error("The audio mixer {0} has no {1} {2}.", mixer->Name(), kind, reference.substr(colon + 1));
    return part;
}

}  // namespace

void RegisterAudioTypes() {
    AssetCache& cache = AssetCache::Instance();
    cache.RegisterLoader<AudioClip>(&AudioClip::Load);
    cache.RegisterLoader<AudioMixer>(&AudioMixer::Load);
    cache.RegisterLoader<AudioMixerGroup>([](const std::string& reference) {
        return LoadMixerPart<AudioMixerGroup>(reference, "group", &AudioMixer::GroupHandle);
    });
    cache.RegisterLoader<AudioMixerSnapshot>([](const std::string& reference) {
        return LoadMixerPart<AudioMixerSnapshot>(reference, "snapshot", &AudioMixer::SnapshotHandle);
    });

    AudioSource::RegisterType(TypeRegistry::Instance());
}

}  // namespace Engine
