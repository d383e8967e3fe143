#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the sound components (SoundManager, BufferedSoundManager, the music player and its
// music behaviour, the volume slider's mixer link) with their editor fields and the methods that
// animations and UI bindings call. Harmless to call again.
void RegisterSoundTypes(Engine::TypeRegistry& registry);

}  // namespace Game
