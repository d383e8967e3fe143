/*
 * Opens the cabin door through a one-shot animation and changes the scene when the clip calls
 * FinishAnimation. The shared OneShotAnimation is given the storage key and both clip names, and
 * it holds the transaction that has to be finished.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Boar/TempleBoarSolved.h"

#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void TempleBoarSolved::BufferedOnStart() { oneShot.PlayOnce(*this, envKey, "Open", "Idle"); }

void TempleBoarSolved::FinishAnimation() {
    // The transaction is finished before the scene change is asked for.
    oneShot.FinishTransaction();
    ChangeToRoomScene(sceneName, *this);
}

void TempleBoarSolved::PlaySound() { OneShotAnimation::Play(doorSound); }
// Finishes the transaction here too, for an object destroyed before its clip ends.
void TempleBoarSolved::OnDestroy() { oneShot.FinishTransaction(); }

void TempleBoarSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleBoarSolved, BufferedMonoBehaviour>("TempleBoarSolved")
        .Field("sceneName", &TempleBoarSolved::sceneName)
        .Field("doorSound", &TempleBoarSolved::doorSound)
        .Method("FinishAnimation", &TempleBoarSolved::FinishAnimation)
        .Method("PlaySound", &TempleBoarSolved::PlaySound);
}

}  // namespace Game
