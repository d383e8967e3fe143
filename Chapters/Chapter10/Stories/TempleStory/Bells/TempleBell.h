#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;
class TempleBell;

struct BellEventArgs : Engine::EventArgs {
    TempleBell* bell = nullptr;
};

// A bell: a tap swings it ("Dangle"); the end of the swing raises Dangled. A swinging bell takes
// no second tap.
class TempleBell : public Engine::Component {
public:
    // Editor field.
    Engine::Handle<SoundManager> bellSound;

    bool IsAnimating() const { return isAnimating; }

    Engine::Event<BellEventArgs> Dangled;

    // Animation events.
    void FinishAnimation();
    void PlaySound();

    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool isAnimating = false;
};

enum class BellDoorState { CLOSED = 0, OPENED = 1 };

// A small door that a pair of bells opens for good.
class TempleBellDoor : public Engine::Component {
public:
    // Editor fields: the pictures whose objects show while closed and while open.
    Engine::Handle<Engine::SpriteRenderer> closed;
    Engine::Handle<Engine::SpriteRenderer> opened;

    BellDoorState CurrentState() const { return currentState; }

    void Initialize(BellDoorState state);
    void OpenDoor();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Show(bool open) const;

    BellDoorState currentState = BellDoorState::CLOSED;
};

}  // namespace Game
