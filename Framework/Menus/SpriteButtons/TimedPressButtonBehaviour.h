#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// A scene sprite used as a button: it shows its pressed look while the pointer holds it, and a
// release over it plays the click sound and runs a timed press (pressed look, the action
// `eventTime` seconds in, unpressed look after `downTime`). No new press is taken meanwhile; a
// press dragged off and released elsewhere does nothing.
class TimedPressButtonBehaviour : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<Engine::GameObject> pressed;
    Engine::Handle<Engine::GameObject> unpressed;
    float downTime = 0;
    float eventTime = 0;
    Engine::Handle<SoundManager> clickSound;

    // The button's action, at once, without sound or look.
    virtual void Pressed() = 0;

    // A press sequence runs (one cut short by a deactivation does not count).
    bool AnimationRunning() const;

    void OnUpdate() override;
    void OnPointerHeld() override;
    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence PressSequence();
    void ShowPressed(bool value);

    bool animationRunning = false;
    bool dragging = false;
    Engine::SequenceHandle pressSequence;
};

}  // namespace Game
