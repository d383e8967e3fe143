#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Input/InputEvent.h"

namespace Engine {

// Polling of the current world's input for game code (see InputSystem). "This frame" runs from
// the frame's pointer phase to the next one, so per-frame steps see the events of their frame.
class Input {
public:
    // Queues a raw event, handled in the next pointer phase (the window backend and tests).
    static void Push(const InputEvent& event);

    // The primary pointer button went down / up this frame; is down now.
    static bool PrimaryButtonDown();
    static bool PrimaryButtonUp();
    static bool PrimaryButtonHeld();
    // The key went down this frame; is down now.
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    // The pointer's screen position in pixels (origin bottom left).
    static Vector2 PointerPosition();
};

}  // namespace Engine
