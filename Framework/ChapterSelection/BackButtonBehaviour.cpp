/*
 * Drives the hub's back control through two animator triggers and fills in its caption at start.
 * The buttonEnabled flag filters repeated calls, so a trigger is set only when the state really
 * changes.
 */
#include "Framework/ChapterSelection/BackButtonBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Text.h"
#include "Framework/ChapterSelection/HubTexts.h"
#include "GameController/Languages/LanguageService.h"

namespace Game {

void BackButtonBehaviour::OnStart() {
    animator = GetComponent<Engine::Animator>();
    languageService = HubLanguageService();
    // If the text or the language service is absent, the caption stays as authored.
    if (Engine::Text* text = backText.Get(); text && languageService) text->SetText(languageService->GetText(backKey));
}

void BackButtonBehaviour::EnableButton() {
    if (buttonEnabled) return;
    buttonEnabled = true;
    SetTrigger("Enable");
}

void BackButtonBehaviour::DisableButton() {
    // The flag starts as false, so a disable before the first enable sets no trigger.
    if (!buttonEnabled) return;
    buttonEnabled = false;
    SetTrigger("Disable");
}

void BackButtonBehaviour::SetTrigger(const char* name) {
    // The control may not have had its first frame yet (its object was authored inactive).
    if (!animator) animator = GetComponent<Engine::Animator>();
    // Without an animator nothing is shown, yet the caller has already changed the flag, so
    // ButtonEnabled follows the calls and not the animation.
    if (Engine::Animator* found = animator.Get()) found->SetTrigger(name);
}

void BackButtonBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BackButtonBehaviour>("BackButtonBehaviour")
        .Field("backKey", &BackButtonBehaviour::backKey)
        .Field("backText", &BackButtonBehaviour::backText)
        .Method("EnableButton", &BackButtonBehaviour::EnableButton)
        .Method("DisableButton", &BackButtonBehaviour::DisableButton);
}

}  // namespace Game
