/*
 * Lets a lever press through only when it is not already moving, is interactable and has been
 * enabled. The machine controller switches the interactable flag as its work starts and ends,
 * while the enabled flag, once set, stays set.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/AlchemyLeverBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

// Leaves isEnabled alone, so presses are still ignored until the animation calls SetEnabled.
void AlchemyLeverBehaviour::EnableLever() {
    if (auto* target = FindAnimator()) target->SetTrigger(EnableTrigger);
}

void AlchemyLeverBehaviour::AlreadyEnabled() {
    if (auto* target = FindAnimator()) target->SetTrigger(AlreadyEnabledTrigger);
    // Set even without an animator, as no animation event is awaited here.
    isEnabled = true;
}

void AlchemyLeverBehaviour::OnPointerDown() {
    if (isRotating || !IsInteractable || !isEnabled) return;
    StartPress(true, leverSound.Get());
}

void AlchemyLeverBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<AlchemyLeverBehaviour, AlchemyPressBehaviour>("AlchemyLeverBehaviour")
        .Field("leverSound", &AlchemyLeverBehaviour::leverSound)
        .Method("SetEnabled", &AlchemyLeverBehaviour::SetEnabled)
        .Method("FinishedPressing", &AlchemyLeverBehaviour::FinishedPressing);
}

}  // namespace Game
