/*
 * Holds the one process-wide pointer to the installed backend, which is null until SetBackend is
 * first called.
 */
#include "Engine/Audio/AudioOutput.h"

namespace Engine {
namespace {

AudioBackend*& Installed() {
    static AudioBackend* backend = nullptr;
    return backend;
}

}  // namespace

void AudioOutput::SetBackend(AudioBackend* backend) { Installed() = backend; }

AudioBackend* AudioOutput::Backend() { return Installed(); }

}  // namespace Engine
