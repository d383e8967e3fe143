#include "Engine/Audio/AudioPlayback.h"

#include "Engine/Audio/AudioSource.h"

#include <algorithm>

namespace Engine {

void AudioPlayback::Run(World&) {
    std::erase_if(sources, [](const Handle<AudioSource>& source) { return source.IsGone(); });
    const auto current = sources;
    for (const auto& handle : current) {
        if (AudioSource* source = handle.Get()) source->UpdatePlayback();
    }
}

}  // namespace Engine
