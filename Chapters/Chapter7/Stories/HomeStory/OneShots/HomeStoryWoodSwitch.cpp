/*
 * Supplies the sounds and dust for the wood switch's animation and registers them as callable
 * methods, while HomeRevealOnce decides whether that animation plays.
 */
#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HomeStoryWoodSwitch.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void HomeStoryWoodSwitch::PlaySound1() { PlayIfSet(soundManager.Get()); }
void HomeStoryWoodSwitch::PlaySound2() { PlayIfSet(soundManager2.Get()); }

void HomeStoryWoodSwitch::EmitParticles() {
    // The dust may be unset, and the animation then runs without it.
    if (auto* particles = dust.Get()) particles->Play();
}

void HomeStoryWoodSwitch::RegisterType(Engine::TypeRegistry& registry) {
    // FinishAnimation is what ends the reveal's transaction in normal play; without that event it
    // would stay held until OnDestroy.
    registry.Register<HomeStoryWoodSwitch, BufferedMonoBehaviour>("HomeStoryWoodSwitch")
        .Field("soundManager", &HomeStoryWoodSwitch::soundManager)
        .Field("soundManager2", &HomeStoryWoodSwitch::soundManager2)
        .Field("dust", &HomeStoryWoodSwitch::dust)
        .Method("FinishAnimation", &HomeStoryWoodSwitch::FinishAnimation)
        .Method("PlaySound1", &HomeStoryWoodSwitch::PlaySound1)
        .Method("PlaySound2", &HomeStoryWoodSwitch::PlaySound2)
        .Method("EmitParticles", &HomeStoryWoodSwitch::EmitParticles);
}

}  // namespace Game
