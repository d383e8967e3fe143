/*
 * Hands the gate's opening to a OneShotAnimation keyed by envKey, and ends its transaction from an
 * animation event or on destruction.
 */
#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/TempleRotationalGraphDoor.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void TempleRotationalGraphDoor::OnStart() { oneShot.PlayOnce(*this, envKey, "Move", "Idle"); }
void TempleRotationalGraphDoor::FinishAnimation() { oneShot.FinishTransaction(); }
void TempleRotationalGraphDoor::PlaySound() { OneShotAnimation::Play(ropeSound); }
// Covers a gate destroyed before its animation event arrives; after a normal finish this is a
// second call.
void TempleRotationalGraphDoor::OnDestroy() { oneShot.FinishTransaction(); }

void TempleRotationalGraphDoor::RegisterType(Engine::TypeRegistry& registry) {
    // The animation reaches the two methods by these registered names, so renaming one here breaks
    // its events.
    registry.Register<TempleRotationalGraphDoor>("TempleRotationalGraphDoor")
        .Field("envKey", &TempleRotationalGraphDoor::envKey)
        .Field("ropeSound", &TempleRotationalGraphDoor::ropeSound)
        .Method("FinishAnimation", &TempleRotationalGraphDoor::FinishAnimation)
        .Method("PlaySound", &TempleRotationalGraphDoor::PlaySound);
}

}  // namespace Game
