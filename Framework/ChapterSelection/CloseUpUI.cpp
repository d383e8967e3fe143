/*
 * Moves a picture's play and reset buttons through a small state machine: None, fading in, shown,
 * fading out and back to None, with a separate state for a locked chapter. EnableUI and DisableUI
 * request a change, Fade animates the canvas group, and the finish method passed to it sets the
 * buttons' final state and the next state.
 */
#include "Framework/ChapterSelection/CloseUpUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Framework/ChapterSelection/ChapterWidgetBehaviour.h"

namespace Game {

void CloseUpUI::OnStart() {
    if (!chapterWidget) {
        Engine::Log::Warning("The close-up \"{0}\" has no chapter widget: it never shows its buttons.",
                             GetGameObject().Name());
    }
    EnableDefaultUIElements(false);
}

void CloseUpUI::OnDestroy() {
    // The fade's completion callback captures this, so the tween is stopped before the component
    // goes away.
    if (Engine::CanvasGroup* group = defaultCanvasGroup.Get()) Engine::Tweens::Kill(*group);
}

void CloseUpUI::EnableDefaultUIElements(bool value) {
    for (const Engine::Handle<Engine::Button>& handle : {playButton, resetButton}) {
        Engine::Button* button = handle.Get();
        if (!button) continue;
        button->SetInteractable(value);
        // The image would still catch presses as a raycast target, so it is switched together with
        // the button.
        if (auto* image = button->GetComponent<Engine::Image>()) image->SetRaycastTarget(value);
    }
    if (Engine::CanvasGroup* group = defaultCanvasGroup.Get()) {
        group->SetAlpha(value ? 1.0f : 0.0f);
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

void CloseUpUI::EnableUI() {
    const ChapterWidgetBehaviour* widget = chapterWidget.Get();
    // Checked on every call, so a chapter unlocked since the last visit gets its buttons the next
    // time.
    if (!widget || !widget->IsUnlocked()) {
        currentState = CloseUpUIState::NotUnlockedShow;
        return;
    }
    // A fade-in starts only from None; a call during a fade-out, or while the buttons are already
    // showing, is ignored.
    if (currentState != CloseUpUIState::None) return;
    // Set before Fade, because without a canvas group Fade runs the finish method at once. Setting
    // it afterwards would overwrite DefaultShow.
    currentState = CloseUpUIState::DefaultEnabling;
    Fade(0, 1, &CloseUpUI::FinishDefaultEnabling);
}

void CloseUpUI::DisableUI() {
    switch (currentState) {
    case CloseUpUIState::DefaultEnabling:
    case CloseUpUIState::DefaultShow:
        currentState = CloseUpUIState::DefaultDisabling;
        Fade(1, 0, &CloseUpUI::FinishDefaultDisabling);
        break;
    // Nothing was faded in for a locked chapter, so the state returns to None without a fade.
    case CloseUpUIState::NotUnlockedShow:
        currentState = CloseUpUIState::None;
        break;
    case CloseUpUIState::None:
    case CloseUpUIState::DefaultDisabling:
        break;
    }
}

void CloseUpUI::FinishDefaultEnabling() {
    EnableDefaultUIElements(true);
    currentState = CloseUpUIState::DefaultShow;
}

void CloseUpUI::FinishDefaultDisabling() {
    EnableDefaultUIElements(false);
    currentState = CloseUpUIState::None;
}

void CloseUpUI::Fade(float from, float to, void (CloseUpUI::*finish)()) {
    Engine::CanvasGroup* group = defaultCanvasGroup.Get();
    // With no group to animate, the finish method runs immediately so that the state machine does
    // not stall in a fading state.
    if (!group) {
        (this->*finish)();
        return;
    }
    Engine::Tweens::Fade(*group, to, fadeDuration,
                         Engine::TweenOptions<float>().From(from).Owner(*this).OnComplete([this, finish] { (this->*finish)(); }));
}

void CloseUpUI::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CloseUpUI>("CloseUpUI")
        .Field("chapterWidget", &CloseUpUI::chapterWidget)
        .Field("playButton", &CloseUpUI::playButton)
        .Field("resetButton", &CloseUpUI::resetButton)
        .Field("defaultCanvasGroup", &CloseUpUI::defaultCanvasGroup)
        .Field("fadeDuration", &CloseUpUI::fadeDuration)
        .Method("EnableUI", &CloseUpUI::EnableUI)
        .Method("DisableUI", &CloseUpUI::DisableUI)
        .Method("EnableDefaultUIElements", &CloseUpUI::EnableDefaultUIElements)
        .Method("FinishDefaultEnabling", &CloseUpUI::FinishDefaultEnabling)
        .Method("FinishDefaultDisabling", &CloseUpUI::FinishDefaultDisabling);
}

}  // namespace Game
