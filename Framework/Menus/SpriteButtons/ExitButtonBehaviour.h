#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// The exit button: a release after a press on it shows the pressed sprite for `pressedTime`,
// the unpressed one for `unpressedTime`, then quits the game. Further presses meanwhile are
// ignored.
class ExitButtonBehaviour : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<Engine::SpriteRenderer> pressed;
    Engine::Handle<Engine::SpriteRenderer> unpressed;
    float pressedTime = 0;
    float unpressedTime = 0;
    Engine::Handle<SoundManager> pressedSound;

    void ExitGame();
    void PlayPressedSound();

    // The exit sequence runs (one cut short by a deactivation does not count).
    bool IsPressed() const;

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence ExitSequence();
    void ShowPressed(bool value);

    bool isPressed = false;
    Engine::SequenceHandle exitSequence;
};

}  // namespace Game
