#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class ChapterUIBehaviour;
class SoundManager;

// A press-animated sprite of the hub: a press plays "Press" (not while it plays, nor while the
// reset confirmation is shown), whose end raises Clicked.
class StoryWidgetButtonBehaviour : public Engine::Component {
public:
    // Editor field; may be empty.
    Engine::Handle<SoundManager> sound;

    // Animation events.
    void FinishAnimation();
    void PlaySound();

    bool IsPlayingPressedAnim() const { return isPlayingPressedAnim; }

    void OnStart() override;
    void OnPointerDown() override;

    Engine::Event<Engine::EventArgs> Clicked;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<ChapterUIBehaviour> uIBehaviour;
    bool isPlayingPressedAnim = false;
};

}  // namespace Game
