/*
 * Drags a piece through its physics body: the body is dynamic while held, steered by velocity
 * towards the drag target, and kinematic again after release.
 */
#include "Puzzles/SlideBlocks/VelocityDragPiece.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Game {

Engine::Rigidbody2D* VelocityDragPiece::Body() const { return GetComponent<Engine::Rigidbody2D>(); }

void VelocityDragPiece::OnPointerDown() {
    if (auto* body = Body()) body->bodyType = Engine::RigidbodyType2D::Dynamic;
    drag.Begin(GetTransform());
}

void VelocityDragPiece::OnPointerHeld() {
    auto* body = Body();
    const auto target = drag.Target();
    if (!body || !target) return;
    const Engine::Vector3 toTarget = *target - GetTransform().Position();
    const Engine::Vector2 axis = Axis();
    // The axis removes the other direction: at speed 10, a target 3 right and 1 up gives {30, 0}
    // for axis {1, 0}.
    body->velocity = {speed * toTarget.x * axis.x, speed * toTarget.y * axis.y};
}

void VelocityDragPiece::OnPointerUp() {
    if (auto* body = Body()) {
        body->velocity = {0, 0};
        body->bodyType = Engine::RigidbodyType2D::Kinematic;
    }
    // Called last, so subclasses react once the body has been stopped.
    OnReleased();
}

}  // namespace Game
