/*
 * Registers the honey trap's one-time reveal and plays its sound when the animation asks for it.
 */
#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HoneyTetrisTrapFinal.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void HoneyTetrisTrapFinal::PlaySound() { PlayIfSet(soundManager.Get()); }

void HoneyTetrisTrapFinal::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HoneyTetrisTrapFinal>("HoneyTetrisTrapFinal")
        .Field("soundManager", &HoneyTetrisTrapFinal::soundManager)
        .Method("Finish", &HoneyTetrisTrapFinal::Finish)
        .Method("PlaySound", &HoneyTetrisTrapFinal::PlaySound);
}

}  // namespace Game
