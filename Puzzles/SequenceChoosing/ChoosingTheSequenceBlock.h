#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// Carries the pressed block's object.
struct ChoosingTheSequenceEventArgs : Engine::EventArgs {
    Engine::GameObject* sceneObject = nullptr;
};

// A press block of the sequence puzzle: a tap rises its moving object by `offset`; the root sinks
// it again after a wrong press or at a new start of the order.
class ChoosingTheSequenceBlock : public Engine::Component {
public:
    static constexpr float offset = 2;

    float moveSpeed = 5;
    // The object that rises and sinks.
    Engine::ObjectHandle objectToMove;
    // Press sound; may be empty.
    Engine::Handle<SoundManager> soundManager;

    Engine::Vector3 initialPosition;
    Engine::Vector3 positionToMove;
    bool moveUp = false;
    bool moveBack = false;

    // Raised (sender: this block) on each press.
    Engine::Event<ChoosingTheSequenceEventArgs> Pressed;

    void OnStart() override;
    void OnUpdate() override;
    void OnPointerUpAsButton() override;

    // One frame of rising at a constant rate; stops once at (or just above) the raised height.
    void MoveUp();
    // One frame of sinking: the height left above the rest position shrinks by a factor.
    void MoveBack();

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
