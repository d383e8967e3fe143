/*
 * Links a one-time animation to a marker in the story's environment storage. Begin must come
 * first: it fills the key, storage and animator that SetTrigger and StoreMarker rely on, and those
 * two do nothing while the animator or storage is missing.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Common/OneShotAnimation.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Engine/Animation/Animator.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"

namespace Game {

bool OneShotAnimation::Begin(const Engine::Component& owner, std::string markerKey) {
    key = std::move(markerKey);
    storage = GameController::Instance().EnvironmentStorage();
    if (auto* found = RequireAnimator(owner)) animator = *found;
    // Looked up once: a later StoreMarker writes to storage but leaves played as it was.
    played = DesertStored::HasMarker(storage, key);
    return played;
}

void OneShotAnimation::SetTrigger(std::string_view trigger) const {
    if (auto* found = animator.Get()) found->SetTrigger(trigger);
}

void OneShotAnimation::StoreMarker(const std::string& value) const {
    if (storage) storage->Set(key, value);
}

void OneShotAnimation::Play(const Engine::Handle<SoundManager>& sound) {
    if (auto* found = sound.Get()) found->PlaySound();
}

}  // namespace Game
