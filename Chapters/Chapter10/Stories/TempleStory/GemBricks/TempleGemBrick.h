#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;
class TempleGemBrick;

struct GemBrickEventArgs : Engine::EventArgs {
    TempleGemBrick* brick = nullptr;
};

// A marker beside the gem bricks that flickers when its animator gets "Flicker".
class TempleGemMargin : public Engine::Component {
public:
    static void RegisterType(Engine::TypeRegistry& registry);
};

// A gem brick: a tap raises Pressed and plays "Press", whose end event raises Finished. Its
// collider is off from the scene's start until the wall lets the player press.
class TempleGemBrick : public Engine::Component {
public:
    // Editor field.
    Engine::Handle<SoundManager> brickSound;

    Engine::Event<Engine::EventArgs> Pressed;
    Engine::Event<GemBrickEventArgs> Finished;

    void EnableCollider(bool value) const;
    bool ColliderEnabled() const;

    // Animation events.
    void FinishAnimation();
    void PlayBrickSound();

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
