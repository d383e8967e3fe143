#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;
class TriggerAnimatorBehaviour;

struct TriggerAnimatorEventArgs : Engine::EventArgs {
    explicit TriggerAnimatorEventArgs(TriggerAnimatorBehaviour* trigger) : trigger(trigger) {}
    // The behaviour whose animation finished.
    TriggerAnimatorBehaviour* trigger;
};

// An object that plays its animation on a released tap, once at a time: the end event re-arms it
// and raises Finished.
class TriggerAnimatorBehaviour : public Engine::Component {
public:
    std::string triggerName;
    // May be empty.
    Engine::Handle<SoundManager> soundManager;

    Engine::Event<TriggerAnimatorEventArgs> Finished;

    bool IsAnimating() const { return isAnimating; }

    // Animation event at the end of the animation.
    void FinishAnimation();
    // Animation event.
    void PlaySound();

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::Animator> animator;
    bool isAnimating = false;
};

}  // namespace Game
