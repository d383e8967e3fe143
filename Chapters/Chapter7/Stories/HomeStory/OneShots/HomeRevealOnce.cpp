/*
 * Chooses between playing an animation and showing its end state by whether a key is stored, and
 * holds a transaction open while it plays.
 */
#include "Chapters/Chapter7/Stories/HomeStory/OneShots/HomeRevealOnce.h"

#include "Engine/Animation/Animator.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

void HomeRevealOnce::SetUp(const Engine::Component& owner) {
    auto* environment = GameController::Instance().EnvironmentStorage();
    auto* animator = RequireAnimator(owner);
    if (StoredValue::Has(environment, key)) {
        if (animator) animator->SetTrigger(restTrigger);
        return;
    }
    if (environment) environment->Set(key, DoneMarker);
    if (!animator) return;  // nothing would end the animation: no transaction is held
    animator->SetTrigger(playTrigger);
    transaction.Open();
}

void HomeRevealOnce::Finish() {
    // The event can arrive with nothing open, for instance after the rest trigger, and is then
    // ignored.
    if (transaction.IsOpen()) transaction.Finish();
}

}  // namespace Game
