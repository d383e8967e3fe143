/*
 * Plays two prop sounds, one driven by polling and one by an animation event. The tap compares
 * particle counts frame by frame, while the mortar waits for its registered PlaySound method to be
 * called.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsSoundProps.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void CatacombsTapDrop::OnStart() {
    if (auto* found = GetComponent<Engine::ParticleSystem>()) {
        particles = *found;
    } else {
        WarnInert(*this, "particle system on its object");
    }
}

void CatacombsTapDrop::OnUpdate() {
    auto* sound = dropSound.Get();
    auto* system = particles.Get();
    if (!sound || !system) return;
    const int count = system->ParticleCount();
    // Only a net fall counts: 3 then 2 plays, 5 then 3 plays once, and a drop lost in the same
    // frame as one is born stays silent. The count starts at 0, so the first frame cannot play.
    if (count < noOfParticles) sound->PlaySound();
    noOfParticles = count;
}

void CatacombsTapDrop::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsTapDrop>("CatacombsTapDrop").Field("dropSound", &CatacombsTapDrop::dropSound);
}

void MortarSoundPlayerBehaviour::OnStart() {
    if (!mortarSound.Get()) WarnInert(*this, "mortar sound");
}

void MortarSoundPlayerBehaviour::PlaySound() { PlayIfSet(mortarSound.Get()); }

void MortarSoundPlayerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MortarSoundPlayerBehaviour>("MortarSoundPlayerBehaviour")
        .Field("mortarSound", &MortarSoundPlayerBehaviour::mortarSound)
        .Method("PlaySound", &MortarSoundPlayerBehaviour::PlaySound);
}

}  // namespace Game
