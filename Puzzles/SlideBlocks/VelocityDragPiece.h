#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vector.h"
#include "Puzzles/Common/PointerDrag.h"

namespace Engine {
class Rigidbody2D;
}

namespace Game {

// A piece moved by the physics while dragged: at the press its body turns dynamic; each drag
// step sets its velocity to speed x (the pointer's target - its position), kept to the piece's
// axis; at the release the body stops and turns kinematic again.
class VelocityDragPiece : public Engine::Component {
public:
    static constexpr float DefaultSpeed = 35;

    float speed = DefaultSpeed;

    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

protected:
    // (1, 0) for a piece sliding along x, (0, 1) along y.
    virtual Engine::Vector2 Axis() const = 0;
    // After the body has stopped.
    virtual void OnReleased() {}

private:
    Engine::Rigidbody2D* Body() const;

    OffsetDrag drag;
};

}  // namespace Game
