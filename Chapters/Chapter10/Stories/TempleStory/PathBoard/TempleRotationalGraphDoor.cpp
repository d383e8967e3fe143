#include "Chapters/Chapter10/Stories/TempleStory/PathBoard/TempleRotationalGraphDoor.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

namespace Game {

void TempleRotationalGraphDoor::OnStart() {
    auto* storage = GameController::Instance().EnvironmentStorage();
    auto* animator = RequireAnimator(*this);
    if (!storage || !animator) return;
    if (storage->Get(envKey)) {
        animator->SetTrigger("Idle");
        return;
    }
    animator->SetTrigger("Move");
    storage->Set(envKey, DoneMarker);
    animTransaction.Open();
}

void TempleRotationalGraphDoor::FinishAnimation() { animTransaction.Finish(); }

void TempleRotationalGraphDoor::PlaySound() {
    if (auto* sound = ropeSound.Get()) sound->PlaySound();
}

void TempleRotationalGraphDoor::OnDestroy() { animTransaction.FinishIfOpen(); }

void TempleRotationalGraphDoor::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleRotationalGraphDoor>("TempleRotationalGraphDoor")
        .Field("envKey", &TempleRotationalGraphDoor::envKey)
        .Field("ropeSound", &TempleRotationalGraphDoor::ropeSound)
        .Method("FinishAnimation", &TempleRotationalGraphDoor::FinishAnimation)
        .Method("PlaySound", &TempleRotationalGraphDoor::PlaySound);
}

}  // namespace Game
