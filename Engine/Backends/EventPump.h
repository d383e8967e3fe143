#pragma once

#include "Engine/Core/Vector.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace Engine {

// Turns SDL's events into the engine's: the left mouse button and the first finger on a touch
// screen are the primary pointer (positions in drawable pixels, origin bottom left; touch
// positions scaled to the window), the arrow keys and A / D go to the key queue, and the
// drawable size becomes the Screen size whenever it changes (resize, rotation). Mouse events
// that SDL makes up from touches are ignored, so a tap counts once.
class EventPump {
public:
    explicit EventPump(SDL_Window* window);

    // Handles every waiting event. False once the window was asked to close.
    bool Pump();
    // One event; false when it asks to quit.
    bool Handle(const SDL_Event& event);
    // Reads the drawable size and passes a change on to Screen.
    void RefreshScreenSize();

    // True once after the window was uncovered or restored: what it showed must be drawn again.
    bool TakeExposed() { return std::exchange(exposed, false); }

    int Width() const { return width; }
    int Height() const { return height; }

    // Window coordinates (origin top left) to screen pixels (origin bottom left).
    Vector2 WindowToScreen(float x, float y) const;

private:
    // A press still held when the window loses focus is released where the pointer was last,
    // so that no object keeps a press whose release never comes.
    void ReleaseHeldPress();

    SDL_Window* window;
    int width = 0;
    int height = 0;
    bool exposed = false;
    bool mouseDown = false;
    Vector2 lastPosition;
    std::optional<SDL_FingerID> primaryFinger;
};

}  // namespace Engine
