/*
 * Holds a click back until its press animation has run: OnPointerDown sets the trigger and a flag,
 * and the animation's event calls FinishAnimation, which clears the flag and raises Clicked.
 * Further presses are ignored until then, so the press animation has to call FinishAnimation.
 */
#include "Framework/ChapterSelection/StoryWidgetButtonBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/ChapterSelection/ChapterUIBehaviour.h"

namespace Game {

void StoryWidgetButtonBehaviour::OnStart() {
    animator = GetComponent<Engine::Animator>();
    uIBehaviour = Engine::World::Current().FindObjectOfType<ChapterUIBehaviour>();
}

void StoryWidgetButtonBehaviour::OnPointerDown() {
    if (isPlayingPressedAnim) return;
    // If no ChapterUIBehaviour was found at the start, presses go through.
    if (const ChapterUIBehaviour* ui = uIBehaviour.Get(); ui && ui->IsDisplayingResetConfirmation()) return;
    if (Engine::Animator* found = animator.Get()) found->SetTrigger("Press");
    isPlayingPressedAnim = true;
}

void StoryWidgetButtonBehaviour::FinishAnimation() {
    // Cleared before the event is raised, so a listener finds the button ready for another press.
    isPlayingPressedAnim = false;
    Clicked.Raise(this, Engine::EventArgs{});
}

void StoryWidgetButtonBehaviour::PlaySound() {
    if (SoundManager* manager = sound.Get()) manager->PlaySound();
}

void StoryWidgetButtonBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<StoryWidgetButtonBehaviour>("StoryWidgetButtonBehaviour")
        .Field("sound", &StoryWidgetButtonBehaviour::sound)
        .Method("FinishAnimation", &StoryWidgetButtonBehaviour::FinishAnimation)
        .Method("PlaySound", &StoryWidgetButtonBehaviour::PlaySound);
}

}  // namespace Game
