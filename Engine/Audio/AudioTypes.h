#pragma once

namespace Engine {

// Registers AudioSource and the loaders of the audio assets: clips, mixers, and mixer groups and
// snapshots named "<mixer path>:<name>" (both keep their mixer alive). Harmless to call again.
void RegisterAudioTypes();

}  // namespace Engine
