#pragma once

#include "Engine/Core/Vector.h"

#include <optional>
#include <string>

namespace Engine {
class Component;
class Collider2D;
class Transform;
}

namespace Game {

class EnvironmentStorage;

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

// Reads a world position stored under `key` as three numbers split at `separator`. The numbers
// must be finite and the point within the room: what the main camera shows at the widest
// screen, with half a view to spare around it. Anything else is warned about and reads as none
// (the caller keeps the authored position), as does a missing value.
std::optional<Engine::Vector3> ReadStoredPosition(const EnvironmentStorage* storage, const std::string& key,
                                                  char separator);

}  // namespace Game
