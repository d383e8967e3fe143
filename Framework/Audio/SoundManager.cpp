/*
 * Decides whether a sound effect may play and, for play-once sounds, records that it did.
 * PlaySoundEffect holds all the rules and works on any component with an audio source beside it;
 * SoundManager only supplies its fields, from PlaySound or at start.
 */
#include "Framework/Audio/SoundManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

void PlaySoundEffect(Engine::Component& owner, bool canRepeat, bool canOverride, const std::string& environmentKey) {
    auto* storage = GameController::Instance().EnvironmentStorage();
    // Tested before the source is looked up, so a sound already played returns without a warning
    // about a missing source.
    if (!canRepeat && StoredValue::Has(storage, environmentKey)) return;

    auto* source = owner.GetComponent<Engine::AudioSource>();
    if (!source) {
        Engine::Log::Warning("Sound '{0}' has no audio source to play.", owner.GetGameObject().Name());
        return;
    }
    // A play-once sound turned away at this point has not been marked, so a later call can still
    // play it.
    if (!canOverride && source->IsPlaying()) return;

    source->Play();
    // Marked only after Play was called; a missing source leaves the key unset.
    if (!canRepeat && storage) storage->Set(environmentKey, SoundManager::PlayedMarker);
}

void SoundManager::PlaySound() { PlaySoundEffect(*this, CanRepeat, CanOverride, environmentKey); }

Game::EnvironmentStorage* SoundManager::environmentStorage() const {
    return GameController::Instance().EnvironmentStorage();
}

Engine::AudioSource* SoundManager::audioSource() const { return GetComponent<Engine::AudioSource>(); }

void SoundManager::OnStart() {
    if (CanPlayOnStart) PlaySound();
}

void SoundManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SoundManager>("SoundManager")
        .Field("CanRepeat", &SoundManager::CanRepeat)
        .Field("CanPlayOnStart", &SoundManager::CanPlayOnStart)
        .Field("CanOverride", &SoundManager::CanOverride)
        .Field("environmentKey", &SoundManager::environmentKey)
        .Method("PlaySound", &SoundManager::PlaySound);
}

void PlayIfSet(SoundManager* sound) {
    if (sound) sound->PlaySound();
}

}  // namespace Game
