/*
 * Chooses between a moving animation and its end pose by whether anything is stored under envKey.
 * The moving clip's end event calls SaveToEnvironment, which makes later starts choose the pose.
 */
#include "Framework/Interaction/TriggerEnvironmentBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

void TriggerEnvironmentBehaviour::BufferedOnStart() {
    auto* environment = GameController::Instance().EnvironmentStorage();
    // Presence decides, not content: a stored "OPEN" selects "Idle" just as "DONE" does.
    const bool moved = StoredValue::Has(environment, envKey);
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger(moved ? IdleTrigger : MoveTrigger);
}

void TriggerEnvironmentBehaviour::SaveToEnvironment() {
    // Stored by the clip's event and not when the trigger is set, so leaving midway stores nothing
    // and "Move" plays again next time. Without a storage nothing is remembered.
    if (auto* environment = GameController::Instance().EnvironmentStorage()) environment->Set(envKey, DoneValue);
}

void TriggerEnvironmentBehaviour::PlaySound() {
    if (auto* sound = soundManager.Get()) sound->PlaySound();
}

void TriggerEnvironmentBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TriggerEnvironmentBehaviour, BufferedMonoBehaviour>("TriggerEnvironmentBehaviour")
        .Field("envKey", &TriggerEnvironmentBehaviour::envKey)
        .Field("soundManager", &TriggerEnvironmentBehaviour::soundManager)
        .Method("SaveToEnvironment", &TriggerEnvironmentBehaviour::SaveToEnvironment)
        .Method("PlaySound", &TriggerEnvironmentBehaviour::PlaySound);
}

}  // namespace Game
