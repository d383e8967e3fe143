#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Platform/Event.h"

#include <string>

namespace Engine {
class Button;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class HintContainerBehaviour;
class HintService;
class LanguageService;
class PlayerPrefsService;
class PlayerProgressService;
class SeenHintService;
struct Hint;

// The in-room hint button: usable while a hint can be had, with the seconds left shown while the
// hint cooldown holds back a hint not seen yet. A click asks the scene's hint container for the
// hint, after the navigation checks.
class HintButtonBehaviour : public Engine::Component {
public:
    void SetHintText();
    void AknowledgeHintButtonState();
    bool ShouldButtonBeInteractable(const Hint* potentialHint) const;
    std::string GetCooldownText(const Hint* potentialHint) const;
    void GameStateChanged();
    void OnLanguageChanged();
    // Bound to the button's click: refused outside a room scene, during an animation or the
    // final reward; otherwise the container shows the hint.
    void Click();
    // The container shows the hint without any check.
    void ShowHint();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // Recomputes the state once a second while the button's object is active.
    Engine::Sequence PollState();

    Engine::Handle<HintContainerBehaviour> hintContainer;
    Engine::Handle<Engine::Text> hintText;
    Engine::Handle<Engine::Text> cooldownText;
    std::string hintKey;

    Engine::Handle<Engine::Button> button;
    HintService* hintService = nullptr;
    PlayerProgressService* playerProgressService = nullptr;
    LanguageService* languageService = nullptr;
    SeenHintService* seenHintService = nullptr;
    PlayerPrefsService* playerPrefsService = nullptr;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
