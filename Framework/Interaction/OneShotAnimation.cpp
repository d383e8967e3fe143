/*
 * Picks between a first play and a settled look by whether a marker is stored. Begin fills the
 * storage, animator and key that the other calls rely on, so it has to come first; PlayOnce calls
 * it itself.
 */
#include "Framework/Interaction/OneShotAnimation.h"

#include "Engine/Animation/Animator.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

bool OneShotAnimation::Begin(const Engine::Component& owner, std::string markerKey) {
    key = std::move(markerKey);
    storage = GameController::Instance().EnvironmentStorage();
    // With no animator the handle is not assigned, and SetTrigger then skips its work.
    if (auto* found = RequireAnimator(owner)) animator = *found;
    // A snapshot: storing the marker later leaves Played() false until Begin runs again.
    played = StoredValue::Has(storage, key);
    return played;
}

bool OneShotAnimation::PlayOnce(const Engine::Component& owner, std::string markerKey, std::string_view firstTrigger,
                                std::string_view restTrigger) {
    if (Begin(owner, std::move(markerKey))) {
        SetTrigger(restTrigger);
        return false;
    }
    PlayFirstTime(firstTrigger);
    return true;
}

void OneShotAnimation::PlayFirstTime(std::string_view trigger) {
    SetTrigger(trigger);
    StoreMarker(DoneMarker);
    if (animator.Get()) OpenTransaction();
}

void OneShotAnimation::SetTrigger(std::string_view trigger) const {
    if (auto* found = animator.Get()) found->SetTrigger(trigger);
}

void OneShotAnimation::StoreMarker(const std::string& value) const {
    if (storage) storage->Set(key, value);
}

void OneShotAnimation::Play(const Engine::Handle<SoundManager>& sound) { PlayIfSet(sound.Get()); }

}  // namespace Game
