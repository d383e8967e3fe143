#pragma once

#include "Engine/Core/Handle.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>
#include <string_view>

namespace Engine {
class Animator;
class Component;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;
class SoundManager;

// The one pattern of the props that play an animation once per play-through: a marker in the
// story's environment storage says whether it has played; the prop sets the trigger of its final
// look or the one that plays it (usually under an animation transaction); the marker is stored as
// the play starts or by the clip's events, whose end event finishes the transaction.
class OneShotAnimation {
public:
    static constexpr const char* DoneMarker = "DONE";

    // Takes the storage and the animator of the owner's object (warning when it has none) and
    // reads the marker under `key`: true when any value is stored.
    bool Begin(const Engine::Component& owner, std::string key);
    bool Played() const { return played; }

    // The whole pattern when the marker is stored as the play starts: with the marker, the rest
    // trigger; without it, the first play (see PlayFirstTime). True when it plays now.
    bool PlayOnce(const Engine::Component& owner, std::string key, std::string_view firstTrigger,
                  std::string_view restTrigger);
    // After Begin: the trigger, DoneMarker stored at once, and a transaction the clip's end event
    // closes (none without an animator, whose clip would never close it).
    void PlayFirstTime(std::string_view trigger);

    void SetTrigger(std::string_view trigger) const;
    void StoreMarker(const std::string& value) const;
    void OpenTransaction() { transaction.Open(); }
    // The clip's finishing event; nothing when no transaction is held.
    void FinishTransaction() { transaction.FinishIfOpen(); }

    static void Play(const Engine::Handle<SoundManager>& sound);

private:
    EnvironmentStorage* storage = nullptr;
    Engine::Handle<Engine::Animator> animator;
    HeldAnimationTransaction transaction;
    std::string key;
    bool played = false;
};

}  // namespace Game
