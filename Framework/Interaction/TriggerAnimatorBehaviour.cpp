/*
 * Plays an animation on a released tap and ignores further taps until the clip's end event calls
 * FinishAnimation.
 */
#include "Framework/Interaction/TriggerAnimatorBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

void TriggerAnimatorBehaviour::OnStart() { animator = RequireAnimator(*this); }

void TriggerAnimatorBehaviour::OnPointerUp() {
    auto* target = animator.Get();
    // The flag is raised only when there is an animator to play; without one, no end event would
    // come to lower it.
    if (isAnimating || !target) return;
    isAnimating = true;
    target->SetTrigger(triggerName);
}

void TriggerAnimatorBehaviour::FinishAnimation() {
    // Cleared before the event is raised, so a handler of Finished already sees IsAnimating() as
    // false and can start the animation again.
    isAnimating = false;
    Finished.Raise(this, TriggerAnimatorEventArgs(this));
}

void TriggerAnimatorBehaviour::PlaySound() {
    if (auto* sound = soundManager.Get()) sound->PlaySound();
}

void TriggerAnimatorBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TriggerAnimatorBehaviour>("TriggerAnimatorBehaviour")
        .Field("triggerName", &TriggerAnimatorBehaviour::triggerName)
        .Field("soundManager", &TriggerAnimatorBehaviour::soundManager)
        .Method("FinishAnimation", &TriggerAnimatorBehaviour::FinishAnimation)
        .Method("PlaySound", &TriggerAnimatorBehaviour::PlaySound);
}

}  // namespace Game
