/*
 * Sets an animator trigger once and remembers that in the story's environment storage, from
 * whichever of the two start callbacks isBuffered selects.
 */
#include "Framework/Interaction/RunAnimationOnceBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

void RunAnimationOnceBehaviour::OnStart() {
    // The two callbacks test the flag in opposite ways, so only one of them reaches RunOnce.
    if (!isBuffered) RunOnce();
}

void RunAnimationOnceBehaviour::BufferedOnStart() {
    if (isBuffered) RunOnce();
}

void RunAnimationOnceBehaviour::RunOnce() {
    auto* environment = GameController::Instance().EnvironmentStorage();
    // Only a match with envValue counts: with "1" stored and envValue "2", the trigger is set and
    // "2" replaces "1".
    if (StoredValue::Is(environment, envName, envValue)) return;
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger(triggerName);
    // Stored even when no animator was found, so the next visit does not try again.
    if (environment) environment->Set(envName, envValue);
}

void RunAnimationOnceBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RunAnimationOnceBehaviour, BufferedMonoBehaviour>("RunAnimationOnceBehaviour")
        .Field("isBuffered", &RunAnimationOnceBehaviour::isBuffered)
        .Field("triggerName", &RunAnimationOnceBehaviour::triggerName)
        .Field("envName", &RunAnimationOnceBehaviour::envName)
        .Field("envValue", &RunAnimationOnceBehaviour::envValue);
}

}  // namespace Game
