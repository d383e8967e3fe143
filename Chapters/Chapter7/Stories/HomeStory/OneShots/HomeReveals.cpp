/*
 * Registers three one-time reveals under the names the engine uses and plays the sounds of two of
 * them. Their start, finish and destruction are passed straight to a HomeRevealOnce, so they
 * differ in key, triggers and sound.
 */
#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HomeReveals.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void HomeLivingFlyingSheet::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeLivingFlyingSheet>("HomeLivingFlyingSheet").Method("Finish", &HomeLivingFlyingSheet::Finish);
}

void HomePadlockSolved::PlaySound() { PlayIfSet(chainSound.Get()); }

void HomePadlockSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomePadlockSolved>("HomePadlockSolved")
        .Field("chainSound", &HomePadlockSolved::chainSound)
        .Method("Finish", &HomePadlockSolved::Finish)
        .Method("PlaySound", &HomePadlockSolved::PlaySound);
}

void HomeNewspaperSolved::PlaySound() { PlayIfSet(changeSound.Get()); }

void HomeNewspaperSolved::RegisterType(Engine::TypeRegistry& registry) {
    // The base is named here because this class derives from BufferedMonoBehaviour and sets up its
    // reveal in BufferedOnStart, not in OnStart like the other two.
    registry.Register<HomeNewspaperSolved, BufferedMonoBehaviour>("HomeNewspaperSolved")
        .Field("changeSound", &HomeNewspaperSolved::changeSound)
        .Method("Finish", &HomeNewspaperSolved::Finish)
        .Method("PlaySound", &HomeNewspaperSolved::PlaySound);
}

}  // namespace Game
