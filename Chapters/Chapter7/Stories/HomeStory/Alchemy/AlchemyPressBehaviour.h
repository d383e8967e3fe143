#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// A control of the alchemy machine (a lever or a tap): a press plays its "Pressed" animation,
// which raises Clicked (RaiseEvent) and ends the press; the machine gates it with IsInteractable.
class AlchemyPressBehaviour : public Engine::Component {
public:
    static constexpr const char* PressedTrigger = "Pressed";

    Engine::Event<Engine::EventArgs> Clicked;

    bool IsInteractable = true;

    // Animation events.
    void RaiseEvent();
    void FinishPress() { isRotating = false; }

    bool IsPressing() const { return isRotating; }

    void OnPointerDown() override = 0;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    Engine::Animator* FindAnimator();
    void StartPress(bool soundFirst, SoundManager* sound);

    bool isRotating = false;

private:
    Engine::Handle<Engine::Animator> animator;
};

}  // namespace Game
