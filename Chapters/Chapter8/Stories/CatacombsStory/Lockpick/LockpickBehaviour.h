#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// One tappable pin of the lock: a press raises Clicked.
class PinButtonBehaviour : public Engine::Component {
public:
    Engine::Event<Engine::EventArgs> Clicked;

    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// A lock picked pin by pin in a fixed order. Each pin plays "Pick<n>" (n its place in
// pinsButtons, from 1); a pin out of order plays "Reset", which drops every pick. The last pin in
// order plays the finish sound and, a second later, reaches the checkpoint and moves the player to
// the target room scene; that second is held as an animation transaction, so the player cannot
// leave between the solve and the checkpoint. Nothing is stored: the lock starts unpicked.
// Animation events: FinishPickingAnimation, FinishResetAnimation, PlayPickSound, PlayResetSound,
// PlayFinishSound.
class LockpickBehaviour : public Engine::Component {
public:
    static constexpr float TransitionDelay = 1.0f;

    std::vector<Engine::Handle<PinButtonBehaviour>> pinsButtons;
    std::vector<int> correctOrder;
    Engine::Handle<SoundManager> pickSound;
    Engine::Handle<SoundManager> resetSound;
    Engine::Handle<SoundManager> finishSound;
    std::string checkpointName;
    std::string targetSceneName;

    bool IsAnimPlaying() const { return isAnimPlaying; }
    bool IsSolved() const { return isSolved; }
    const std::vector<int>& CurrentlyPicked() const { return currentlyPicked; }

    // A pin's number is its place in pinsButtons, from 1.
    void Pin_Clicked(void* sender, const Engine::EventArgs& e);
    void TryPicking(int pinNumber);
    bool WasLastCorrect() const;
    void ResetLock();

    void FinishPickingAnimation();
    void FinishResetAnimation();
    void PlayPickSound();
    void PlayResetSound();
    void PlayFinishSound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence FinishPicking(float timeUntilTransition);

    bool isAnimPlaying = false;
    bool isSolved = false;
    std::vector<int> currentlyPicked;
    HeldAnimationTransaction waitTransaction;
    std::vector<Engine::Subscription> clicked;
};

}  // namespace Game
