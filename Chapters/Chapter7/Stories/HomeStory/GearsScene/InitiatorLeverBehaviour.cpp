/*
 * Turns pointer drags into crank rotation. A press stores the ray from the crank's centre to the
 * pointer, and each held step measures the angle from that ray to the current one, turns the
 * crank, raises the change and stores the new ray. Listeners receive differences, not totals, and
 * must sum them.
 */
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/InitiatorLeverBehaviour.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Puzzles/Common/PointerDrag.h"

namespace Game {

void InitiatorLeverBehaviour::Raise(float delta) {
    if (ValueChanged.HandlerCount() == 0) return;
    RootGearRotationEventArgs args;
    args.AngleDelta = delta;
    ValueChanged.Raise(this, args);
}

void InitiatorLeverBehaviour::Turn(float angle) { GetTransform().Rotate(Engine::Vector3{0, 0, angle}); }

void InitiatorLeverBehaviour::SetValue(float value) {
    const float delta = value - currentAngle;
    Turn(delta);
    currentAngle = value;
    Raise(delta);
}

Engine::Vector2 InitiatorLeverBehaviour::RayToPointer(bool& found) const {
    const auto pointer = PointerWorldPoint();
    found = pointer.has_value();
    if (!found) return {};
    const Engine::Vector3 centre = GetTransform().Position();
    return {pointer->x - centre.x, pointer->y - centre.y};
}

void InitiatorLeverBehaviour::OnPointerDown() {
    if (!IsRotateable || isRotating) return;
    bool found = false;
    const auto ray = RayToPointer(found);
    if (!found) return;
    isRotating = true;
    initialRay = ray;
}

void InitiatorLeverBehaviour::OnPointerHeld() {
    if (!isRotating) return;
    // Losing permission in mid-drag ends the drag, so a fresh press is needed once turning is
    // allowed again.
    if (!IsRotateable) {
        isRotating = false;
        return;
    }
    bool found = false;
    const auto ray = RayToPointer(found);
    if (!found) return;
    float angle = Engine::Vector2::SignedAngle(initialRay, ray);
    if (angle > 0) angle = 0;  // the crank turns clockwise only
    Turn(angle);
    currentAngle += angle;
    Raise(angle);
    // Stored even when the angle was cut to 0: after dragging back 30 degrees, the next forward
    // movement turns the crank at once.
    initialRay = ray;
}

void InitiatorLeverBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<InitiatorLeverBehaviour>("InitiatorLeverBehaviour");
}

}  // namespace Game
