/*
 * Carries out a press as a round trip through the animator: StartPress fires the trigger and marks
 * the control busy, and the animation later calls back.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/AlchemyPressBehaviour.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

Engine::Animator* AlchemyPressBehaviour::FindAnimator() {
    if (!animator.Get()) animator = RequireAnimator(*this);
    return animator.Get();
}

// Checks neither IsInteractable nor a running press, so the caller must do both first.
void AlchemyPressBehaviour::StartPress(bool soundFirst, SoundManager* sound) {
    auto* target = FindAnimator();
    // Without its animation nothing would raise the click or end the press.
    if (!target) return;
    if (soundFirst) PlayIfSet(sound);
    target->SetTrigger(PressedTrigger);
    if (!soundFirst) PlayIfSet(sound);
    isRotating = true;
}

void AlchemyPressBehaviour::RaiseEvent() {
    // Tested again here because the control may have been disabled between the press and this
    // animation event; such a press ends without a click.
    if (IsInteractable) Clicked.Raise(this, Engine::EventArgs{});
}

void AlchemyPressBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<AlchemyPressBehaviour>("AlchemyPressBehaviour")
        .Method("RaiseEvent", &AlchemyPressBehaviour::RaiseEvent);
}

}  // namespace Game
