#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class Button;
class CanvasGroup;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class ChapterWidgetBehaviour;

// The play and reset buttons of one chapter picture, faded in when the camera rests on the
// picture and out when it leaves. The buttons can be used only from the end of the fade-in to
// the end of the fade-out; a chapter not open to play shows nothing.
class CloseUpUI : public Engine::Component {
public:
    enum class CloseUpUIState { None, DefaultEnabling, DefaultDisabling, DefaultShow, NotUnlockedShow };

    // Editor fields.
    Engine::Handle<ChapterWidgetBehaviour> chapterWidget;
    Engine::Handle<Engine::Button> playButton;
    Engine::Handle<Engine::Button> resetButton;
    Engine::Handle<Engine::CanvasGroup> defaultCanvasGroup;
    float fadeDuration = 0;

    void EnableUI();
    void DisableUI();
    void EnableDefaultUIElements(bool value);
    void FinishDefaultEnabling();
    void FinishDefaultDisabling();

    CloseUpUIState CurrentState() const { return currentState; }

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Fade(float from, float to, void (CloseUpUI::*finish)());

    CloseUpUIState currentState = CloseUpUIState::None;
};

}  // namespace Game
