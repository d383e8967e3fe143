/*
 * Gives the animations of two objects a method each to call for playing a single sound.
 */
#include "Chapters/Chapter10/Stories/TempleStory/OneShots/TempleSoundHolders.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

// The handle is resolved at each event instead of being cached, so the component needs no start
// step and keeps no state between plays.
void TempleCabinTable::PlayStrikeSound() { PlayIfSet(strikeSound.Get()); }

void TempleCabinTable::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleCabinTable>("TempleCabinTable")
        .Field("strikeSound", &TempleCabinTable::strikeSound)
        .Method("PlayStrikeSound", &TempleCabinTable::PlayStrikeSound);
}

void TempleFallSackSound::PlaySound() { PlayIfSet(impactSound.Get()); }

void TempleFallSackSound::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleFallSackSound>("TempleFallSackSound")
        .Field("impactSound", &TempleFallSackSound::impactSound)
        .Method("PlaySound", &TempleFallSackSound::PlaySound);
}

}  // namespace Game
