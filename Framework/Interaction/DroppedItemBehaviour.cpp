/*
 * Lets the pointer drag an object. A press stores the object's screen depth and its offset from
 * the pointer; each held call rebuilds the position from these two, clamps it to the rectangle,
 * tries the snap points and moves the object. Holding has no effect until a press has found a main
 * camera.
 */
#include "Framework/Interaction/DroppedItemBehaviour.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

// The world point under the pointer at the given screen depth; nothing without a main camera.
bool PointerWorldPoint(float depth, Engine::Vector3& point) {
    auto* camera = Engine::Camera::Main();
    if (!camera) return false;
    const auto pointer = Engine::Input::PointerPosition();
    point = camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
    return true;
}

}  // namespace

void DroppedItemBehaviour::SetSnapPositions(std::vector<Engine::Vector3> newSnapPositions) {
    snapPositions = std::move(newSnapPositions);
}

void DroppedItemBehaviour::OnPointerDown() {
    if (!isDraggable) return;
    auto* camera = Engine::Camera::Main();
    if (!camera) return;
    const auto position = GetTransform().Position();
    // Its z is the object's depth, at which the pointer is turned back into a world point during
    // the whole drag.
    screenPoint = camera->WorldToScreenPoint(position);
    Engine::Vector3 pointer;
    PointerWorldPoint(screenPoint.z, pointer);
    // Keeps the gripped spot under the pointer: an object at x = 2 pressed at 1.8 gets offset 0.2,
    // so a pointer at 3 asks for x = 3.2.
    offset = position - pointer;
    anchored = true;
}

void DroppedItemBehaviour::OnPointerHeld() {
    if (!isDraggable || !anchored) return;
    Engine::Vector3 pointer;
    if (!PointerWorldPoint(screenPoint.z, pointer)) return;
    const auto p = pointer + offset;
    // std::clamp is undefined when the lower bound exceeds the upper, so limits entered the wrong
    // way round are put in order first.
    Engine::Vector3 position{std::clamp(p.x, std::min(xMin, xMax), std::max(xMin, xMax)),
                             std::clamp(p.y, std::min(yMin, yMax), std::max(yMin, yMax)), p.z};
    for (const auto& snap : snapPositions) {
        // Snapping follows clamping, so a snap point may lie outside the rectangle, and it sets z
        // too. Later points are measured from the snapped position: with equal y, x = 0.9 and
        // points at 1.0 and 1.2, the object ends at 1.2.
        if (std::hypot(snap.x - position.x, snap.y - position.y) < epsilon) position = snap;
    }
    GetTransform().SetPosition(position);
}

void DroppedItemBehaviour::OnPointerUp() {
    if (!isDraggable) return;
    MouseUp.Raise(this, Engine::EventArgs{});
}

void DroppedItemBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DroppedItemBehaviour>("DroppedItemBehaviour")
        .Field("isDraggable", &DroppedItemBehaviour::isDraggable)
        .Field("xMin", &DroppedItemBehaviour::xMin)
        .Field("xMax", &DroppedItemBehaviour::xMax)
        .Field("yMin", &DroppedItemBehaviour::yMin)
        .Field("yMax", &DroppedItemBehaviour::yMax);
}

}  // namespace Game
