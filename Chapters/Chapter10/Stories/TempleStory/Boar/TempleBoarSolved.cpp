#include "Chapters/Chapter10/Stories/TempleStory/Boar/TempleBoarSolved.h"

#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

namespace Game {

void TempleBoarSolved::BufferedOnStart() {
    auto* storage = GameController::Instance().EnvironmentStorage();
    auto* animator = RequireAnimator(*this);
    if (!storage || !animator) return;
    if (storage->Get(envKey)) {
        animator->SetTrigger("Idle");
        return;
    }
    animator->SetTrigger("Open");
    storage->Set(envKey, DoneMarker);
    animTransaction.Open();
}

void TempleBoarSolved::FinishAnimation() {
    animTransaction.Finish();
    ChangeToRoomScene(sceneName, *this);
}

void TempleBoarSolved::PlaySound() { PlayIfSet(doorSound.Get()); }

void TempleBoarSolved::OnDestroy() { animTransaction.FinishIfOpen(); }

void TempleBoarSolved::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleBoarSolved, BufferedMonoBehaviour>("TempleBoarSolved")
        .Field("sceneName", &TempleBoarSolved::sceneName)
        .Field("doorSound", &TempleBoarSolved::doorSound)
        .Method("FinishAnimation", &TempleBoarSolved::FinishAnimation)
        .Method("PlaySound", &TempleBoarSolved::PlaySound);
}

}  // namespace Game
