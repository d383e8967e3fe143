/*
 * Forwards each static call to the input system of the current world, looked up anew every time,
 * so no state lives here and the next call after a world reset reaches the new one.
 */
#include "Engine/Input/Input.h"

#include "Engine/Input/InputSystem.h"

namespace Engine {

void Input::Push(const InputEvent& event) { InputSystem::Current().Push(event); }

bool Input::PrimaryButtonDown() { return InputSystem::Current().PrimaryButtonDown(); }

bool Input::PrimaryButtonUp() { return InputSystem::Current().PrimaryButtonUp(); }

bool Input::PrimaryButtonHeld() { return InputSystem::Current().PrimaryButtonHeld(); }

bool Input::KeyDown(Key key) { return InputSystem::Current().KeyDown(key); }

bool Input::KeyHeld(Key key) { return InputSystem::Current().KeyHeld(key); }

Vector2 Input::PointerPosition() { return InputSystem::Current().PointerPosition(); }

}  // namespace Engine
