/*
 * Lets a gear be dragged inside the box from Min to Max and reports the start and end of each
 * drag. Where the gear ends up is not decided here: the listener to StoppedDragging picks a slot
 * and calls ChangePosition.
 */
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearBehaviour.h"

#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearPositionBehaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Puzzles/Common/PointerDrag.h"

#include <algorithm>

namespace Game {

std::string GearBehaviour::NodeName() const { return GetGameObject().Name(); }

void GearBehaviour::SetStepSize(float value) {
    stepSize = value;
    // The current scale is multiplied, so the step should be set once per gear: 0.5 set twice
    // shrinks the picture to a quarter, while the radii use 0.5.
    if (auto* picture = sprite.Get()) {
        auto& transform = picture->GetTransform();
        transform.SetLocalScale(transform.LocalScale() * value);
    }
}

void GearBehaviour::Rotate(float angle) { GetTransform().Rotate(Engine::Vector3{0, 0, angle}); }

void GearBehaviour::ChangePosition(GearPositionBehaviour& slot) {
    GetTransform().SetPosition(slot.GetTransform().Position());
    // Only the gear's side of the link is set; the slot has to be told separately through
    // ConnectGear.
    Position = &slot;
}

void GearBehaviour::OnStart() {
    if (auto* collider = GetComponent<Engine::CircleCollider2D>()) collider->SetRadius(connectionRadius);
}

void GearBehaviour::OnPointerDown() {
    if (!IsDraggable || isDragging) return;
    isDragging = true;
    StartedDragging.Raise(this, Engine::EventArgs{});
}

void GearBehaviour::OnPointerHeld() {
    if (!isDragging) return;
    // A gear locked in mid-drag still reports the end of the drag, so it isn't left hanging
    // between slots.
    if (!IsDraggable) {
        isDragging = false;
        StoppedDragging.Raise(this, Engine::EventArgs{});
        return;
    }
    const auto pointer = PointerWorldPoint();
    if (!pointer) return;
    const float depth = GetTransform().Position().z;
    // std::clamp needs an upper bound no lower than the lower one, hence the max. The depth is
    // kept, as the pointer only steers x and y.
    GetTransform().SetPosition({std::clamp(pointer->x, Min.x, std::max(Min.x, Max.x)),
                                std::clamp(pointer->y, Min.y, std::max(Min.y, Max.y)), depth});
}

void GearBehaviour::OnPointerUp() {
    if (!isDragging) return;
    isDragging = false;
    StoppedDragging.Raise(this, Engine::EventArgs{});
}

void GearBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<GearBehaviour>("GearBehaviour")
        .Field("collisionRadius", &GearBehaviour::collisionRadius)
        .Field("connectionRadius", &GearBehaviour::connectionRadius)
        .Field("sprite", &GearBehaviour::sprite);
}

}  // namespace Game
