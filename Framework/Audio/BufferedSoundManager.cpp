/*
 * Applies the same playing rules as SoundManager by passing its own fields to the shared
 * PlaySoundEffect, so a change to those rules reaches both classes. The base class decides when
 * BufferedOnStart runs, and a sound is played there only if CanPlayOnStart is set.
 */
#include "Framework/Audio/BufferedSoundManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/GameController.h"

namespace Game {

void BufferedSoundManager::PlaySound() { PlaySoundEffect(*this, CanRepeat, CanOverride, environmentKey); }

// Asked of the controller at each call and not cached, so the answer follows the story in play.
Game::EnvironmentStorage* BufferedSoundManager::environmentStorage() const {
    return GameController::Instance().EnvironmentStorage();
}

Engine::AudioSource* BufferedSoundManager::audioSource() const { return GetComponent<Engine::AudioSource>(); }

void BufferedSoundManager::BufferedOnStart() {
    if (CanPlayOnStart) PlaySound();
}

void BufferedSoundManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BufferedSoundManager, BufferedMonoBehaviour>("BufferedSoundManager")
        .Field("CanRepeat", &BufferedSoundManager::CanRepeat)
        .Field("CanPlayOnStart", &BufferedSoundManager::CanPlayOnStart)
        .Field("CanOverride", &BufferedSoundManager::CanOverride)
        .Field("environmentKey", &BufferedSoundManager::environmentKey)
        .Method("PlaySound", &BufferedSoundManager::PlaySound);
}

}  // namespace Game
