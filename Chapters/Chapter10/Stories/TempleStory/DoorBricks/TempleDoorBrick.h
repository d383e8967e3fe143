#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;
class TempleDoorBrick;

enum class TempleBrickState { PRESSED = 0, UNPRESSED = 1 };

struct TempleBrickEventArgs : Engine::EventArgs {
    TempleDoorBrick* brick = nullptr;
};

// One brick of the brick door: out (tappable) or pressed in. A brick the door never initialised
// takes no tap.
class TempleDoorBrick : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<Engine::GameObject> unpressedBrick;
    Engine::Handle<Engine::GameObject> pressedBrick;
    Engine::Handle<SoundManager> brickSound;

    TempleBrickState State() const { return state; }
    bool CanPress() const { return canPress; }

    Engine::Event<TempleBrickEventArgs> Pressed;

    void Initialize(TempleBrickState loadState);
    void ResetBrickState();
    void PlayBrickSound();

    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Show(bool pressed) const;

    TempleBrickState state = TempleBrickState::PRESSED;
    bool canPress = false;
};

}  // namespace Game
