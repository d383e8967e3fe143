/*
 * Takes a pop-up through its life in steps that are called from outside, some by name through the
 * type registry: fill it, mark the opening as done, trigger the closing, remove it. The
 * introFinished flag gates the animated closing.
 */
#include "Framework/Hud/Hints/HintBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/GameController.h"
#include "GameController/Hints/HintService.h"

namespace Game {

void HintBehaviour::SetText(const std::string& message, std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Text* field = text.Get()) field->SetText(message);
    Engine::Image* picture = image.Get();
    if (!picture) return;
    // Both branches need the frame; an image without a parent still gets its sprite.
    Engine::GameObject* frame = picture->GetGameObject().Parent();
    if (sprite) {
        picture->SetSprite(std::move(sprite));
        if (frame) frame->SetActive(true);
    } else if (frame) {
        frame->SetActive(false);
    }
}

void HintBehaviour::FinishIntro() { introFinished = true; }

void HintBehaviour::StartOutro() {
    // Checked before introFinished: with no animator, no animation event would set that flag, and
    // waiting for it would block closing for good.
    auto* animator = GetComponent<Engine::Animator>();
    if (!animator) {
        // Without its animations the pop-up could never close and would hold the scene's input.
        Engine::Log::Warning("The hint pop-up '{0}' has no animator; it closes at once.", GetGameObject().Name());
        FinishOutro();
        return;
    }
    // A press during the opening is dropped, not queued, so the player has to press again
    // afterwards.
    if (!introFinished) return;
    animator->SetTrigger(CloseTrigger);
}

void HintBehaviour::FinishOutro() {
    Engine::Destroy(GetGameObject());
    // Clearing the hint lets the container leave its displaying state and the hint button become
    // usable again, since both look at the hint to be displayed.
    if (HintService* hints = GameController::Instance().HintService()) hints->SetToBeDisplayed(nullptr);
}

void HintBehaviour::PlaySound() {
    if (SoundManager* sound = soundManager.Get()) sound->PlaySound();
}

void HintBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HintBehaviour>("HintBehaviour")
        .Field("text", &HintBehaviour::text)
        .Field("image", &HintBehaviour::image)
        .Field("soundManager", &HintBehaviour::soundManager)
        .Method("FinishIntro", &HintBehaviour::FinishIntro)
        .Method("StartOutro", &HintBehaviour::StartOutro)
        .Method("FinishOutro", &HintBehaviour::FinishOutro)
        .Method("PlaySound", &HintBehaviour::PlaySound);
}

}  // namespace Game
