/*
 * Keeps a button's enabled state and its countdown text in step with the hint services. Service
 * events and a one-second poll both lead to AknowledgeHintButtonState, which fetches the potential
 * hint once and derives both outputs from it. A click passes the navigation guard and goes on to
 * the container, which chooses the hint itself. The services are fetched at start, before anything
 * uses them, and most are checked for null.
 */
#include "Framework/Hud/Hints/HintButtonBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Hud/Hints/HintContainerBehaviour.h"
#include "Framework/Navigation/NavigationGuard.h"
#include "GameController/GameController.h"
#include "GameController/Hints/HintService.h"
#include "GameController/HintsProgress/SeenHintService.h"
#include "GameController/Languages/LanguageService.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <fmt/format.h>

namespace Game {

void HintButtonBehaviour::OnStart() {
    auto& controller = GameController::Instance();
    hintService = controller.HintService();
    playerProgressService = controller.PlayerProgressService();
    languageService = controller.LanguageService();
    seenHintService = controller.SeenHintService();
    playerPrefsService = &PlayerPrefsService::Instance();

    SetHintText();
    subscriptions.Add(playerPrefsService->LanguageChanged.Subscribe([this](void*, const Engine::EventArgs&) {
        OnLanguageChanged();
    }));
    // One handler serves three events: each causes a full recompute, so the event's arguments are
    // not needed.
    const auto onStateChange = [this](void*, const Engine::EventArgs&) { GameStateChanged(); };
    if (hintService) subscriptions.Add(hintService->HintToBeDisplayedChanged.Subscribe(onStateChange));
    if (playerProgressService) {
        subscriptions.Add(playerProgressService->CheckpointsReachedChange.Subscribe(onStateChange));
    }
    if (seenHintService) subscriptions.Add(seenHintService->ResetCooldown.Subscribe(onStateChange));

    // Taken before the first refresh, which would otherwise skip the button and leave its state
    // unset until the first poll a second later.
    button = GetComponent<Engine::Button>();
    AknowledgeHintButtonState();
    StartSequence(PollState());
}

// The handlers capture this component, so they must not outlive it.
void HintButtonBehaviour::OnDestroy() { subscriptions.Clear(); }

Engine::Sequence HintButtonBehaviour::PollState() {
    while (true) {
        // Waits first, because OnStart has just refreshed the state.
        co_await Engine::WaitForSeconds(1.0f);
        AknowledgeHintButtonState();
    }
}

void HintButtonBehaviour::SetHintText() {
    Engine::Text* caption = hintText.Get();
    if (caption && languageService) caption->SetText(languageService->GetText(hintKey));
}

void HintButtonBehaviour::AknowledgeHintButtonState() {
    const auto roomScene = GameController::Instance().CurrentRoomScene();
    // Without a hint service the potential hint is null, which disables the button and empties the
    // countdown.
    const Hint* potential = hintService ? hintService->GetPotentialHint(roomScene.get()) : nullptr;
    if (Engine::Button* control = button.Get()) control->SetInteractable(ShouldButtonBeInteractable(potential));
    if (Engine::Text* countdown = cooldownText.Get()) countdown->SetText(GetCooldownText(potential));
}

bool HintButtonBehaviour::ShouldButtonBeInteractable(const Hint* potentialHint) const {
    // A hint already waiting to be displayed disables the button, so a second cannot be asked for
    // while the first is pending.
    if (!potentialHint || !hintService || !seenHintService || hintService->ToBeDisplayed()) return false;
    // The cooldown holds back unseen hints only: while it runs, a hint seen before can still be
    // opened again.
    if (seenHintService->HasSeen(potentialHint)) return true;
    return !seenHintService->OnCooldown();
}

std::string HintButtonBehaviour::GetCooldownText(const Hint* potentialHint) const {
    if (!potentialHint || !hintService || !seenHintService || hintService->ToBeDisplayed()) return "";
    // The number appears only when the cooldown is what blocks the button. With 12 seconds left,
    // an unseen hint gives "12" and a seen one gives an empty text.
    if (seenHintService->HasSeen(potentialHint) || !seenHintService->OnCooldown()) return "";
    return fmt::format("{0}", seenHintService->SecondsUntilCooldown());
}

void HintButtonBehaviour::GameStateChanged() { AknowledgeHintButtonState(); }

void HintButtonBehaviour::OnLanguageChanged() { SetHintText(); }

void HintButtonBehaviour::Click() {
    if (!NavigationGuard::Allows(NavigationGuard::HintButton)) return;
    ShowHint();
}

void HintButtonBehaviour::ShowHint() {
    // Without a live container the click has no effect.
    if (HintContainerBehaviour* container = hintContainer.Get()) container->ShowHint();
}

void HintButtonBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HintButtonBehaviour>("HintButtonBehaviour")
        .Field("hintContainer", &HintButtonBehaviour::hintContainer)
        .Field("hintText", &HintButtonBehaviour::hintText)
        .Field("cooldownText", &HintButtonBehaviour::cooldownText)
        .Field("hintKey", &HintButtonBehaviour::hintKey)
        .Method("Click", &HintButtonBehaviour::Click)
        .Method("ShowHint", &HintButtonBehaviour::ShowHint)
        .Method("AknowledgeHintButtonState", &HintButtonBehaviour::AknowledgeHintButtonState);
}

}  // namespace Game
