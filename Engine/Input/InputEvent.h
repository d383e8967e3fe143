#pragma once

#include "Engine/Core/Vector.h"

namespace Engine {

// The keys the game polls.
enum class Key { LeftArrow, RightArrow, UpArrow, DownArrow, A, D };
inline constexpr int KeyCount = 6;

// One raw input event of the primary pointer (mouse and touch are the same) or the keyboard.
// Pointer positions are screen pixels with the origin at the bottom left and y up.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, PointerLeave, KeyDown, KeyUp };

    Type type = Type::PointerMove;
    Vector2 position;
    Key key = Key::LeftArrow;

    static InputEvent PointerDown(Vector2 position) { return {Type::PointerDown, position, Key::LeftArrow}; }
    static InputEvent PointerMove(Vector2 position) { return {Type::PointerMove, position, Key::LeftArrow}; }
    static InputEvent PointerUp(Vector2 position) { return {Type::PointerUp, position, Key::LeftArrow}; }
    // The pointer left the screen (the mouse left the window): whatever it was over is exited.
    static InputEvent PointerLeave() { return {Type::PointerLeave, {}, Key::LeftArrow}; }
    static InputEvent KeyDown(Key key) { return {Type::KeyDown, {}, key}; }
    static InputEvent KeyUp(Key key) { return {Type::KeyUp, {}, key}; }
};

}  // namespace Engine
