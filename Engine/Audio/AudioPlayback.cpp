/*
 * Passes each run on to the playback update of the sources in the list.
 */
#include "Engine/Audio/AudioPlayback.h"

#include "Engine/Audio/AudioSource.h"

namespace Engine {

void AudioPlayback::Run(World&) {
    sources.ForEach([](AudioSource& source) { source.UpdatePlayback(); });
}

}  // namespace Engine
