/*
 * Fires an animator trigger for a story picture and ignores further requests until the animation
 * reports its end. A tap and a call by name both go through ShowStoryImage, which checks and sets
 * the isShown flag.
 */
#include "Framework/Hud/StoryTexts/PopUpStory.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void PopUpStory::ShowStoryImage() {
    if (isShown) return;
    auto* animator = GetComponent<Engine::Animator>();
    if (!animator) {
        Engine::Log::Warning("Story picture '{0}' has no animator to show it.", GetGameObject().Name());
        return;
    }
    isShown = true;
    animator->SetTrigger(ShowTrigger);
}

// Nothing else here clears the flag, so an animation without this event would show once and then
// ignore taps.
void PopUpStory::Finish() { isShown = false; }

void PopUpStory::PlaySound() {
    if (auto* sound = soundManager.Get()) sound->PlaySound();
}

void PopUpStory::OnPointerUp() { ShowStoryImage(); }

void PopUpStory::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PopUpStory>("PopUpStory")
        .Field("soundManager", &PopUpStory::soundManager)
        .Method("ShowStoryImage", &PopUpStory::ShowStoryImage)
        .Method("Finish", &PopUpStory::Finish)
        .Method("PlaySound", &PopUpStory::PlaySound);
}

}  // namespace Game
