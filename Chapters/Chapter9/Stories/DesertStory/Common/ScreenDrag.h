#pragma once

#include "Engine/Core/Vector.h"

namespace Engine {
class Transform;
}

namespace Game {

// Dragging an object by the pointer: at the press it keeps the object's depth on the screen and
// the offset between the object and the pointer's world point at that depth; while dragging, the
// object's place is the pointer's world point at that depth plus the offset, clamped to limits.
class ScreenDrag {
public:
    // False (nothing kept) without a main camera.
    bool Begin(const Engine::Transform& transform, Engine::Vector2 pointer);
    // The pointer's world point at the kept depth (no offset, no clamp).
    Engine::Vector3 PointerWorld(Engine::Vector2 pointer) const;
    // The dragged place for this pointer, each axis clamped to [min, max] (a limit pair given
    // the wrong way round is read as its sorted pair).
    Engine::Vector3 Follow(Engine::Vector2 pointer, const Engine::Vector3& min, const Engine::Vector3& max) const;

    bool Active() const { return active; }
    void End() { active = false; }
    const Engine::Vector3& Offset() const { return offset; }

private:
    float screenDepth = 0;
    Engine::Vector3 offset;
    bool active = false;
};

}  // namespace Game
