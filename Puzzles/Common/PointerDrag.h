#pragma once

#include "Engine/Core/Vector.h"

#include <optional>
#include <string_view>

namespace Engine {
class Component;
class Collider2D;
class Transform;
}

namespace Game {

// The world point under the pointer at a screen depth, through the main camera (none without one).
std::optional<Engine::Vector3> PointerWorldPoint(float depth = 0);

// The front-most collider under the pointer (a 2D ray along the camera ray), or none.
Engine::Collider2D* ColliderUnderPointer();

// Dragging with an offset: at the press the piece's screen depth and the offset between the
// piece and the world point under the pointer are taken; each drag step puts the piece at the
// pointer's world point plus that offset.
struct OffsetDrag {
    Engine::Vector3 screenPoint;
    Engine::Vector3 offset;

    void Begin(const Engine::Transform& piece);
    // Where the piece goes now (none without a camera).
    std::optional<Engine::Vector3> Target() const;
};

// Reads a position stored as three numbers split at `separator`; none, with a warning naming
// the owner and key, when the value is not three numbers (the caller keeps the authored one).
std::optional<Engine::Vector3> ParseStoredPosition(const Engine::Component& owner, std::string_view key,
                                                   std::string_view value, char separator);

}  // namespace Game
