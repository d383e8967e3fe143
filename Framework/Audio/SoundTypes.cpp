/*
 * Passes one registry to each sound component in turn; a component added to this folder needs its
 * own call to have its fields and methods registered.
 */
#include "Framework/Audio/SoundTypes.h"

#include "Framework/Audio/BackgroundAudioBehaviour.h"
#include "Framework/Audio/BackgroundSoundtrackBehaviour.h"
#include "Framework/Audio/BufferedSoundManager.h"
#include "Framework/Audio/GeneralAudioMixerBehaviour.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void RegisterSoundTypes(Engine::TypeRegistry& registry) {
    SoundManager::RegisterType(registry);
    // Its registration names BufferedMonoBehaviour as the base, which this function does not
    // register itself.
    BufferedSoundManager::RegisterType(registry);
    BackgroundAudioBehaviour::RegisterType(registry);
    BackgroundSoundtrackBehaviour::RegisterType(registry);
    GeneralAudioMixerBehaviour::RegisterType(registry);
}

}  // namespace Game
