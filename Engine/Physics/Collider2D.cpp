/*
 * Works out where a collider is in the world from its object's live transform each time it is
 * asked, keeping no cached shape. Bounds and point tests go through the virtual WorldShape, while
 * depth comes from the transformed offset. The setters store a field and then note the object in
 * the world's change log, which the trigger pass reads to pick the shapes it computes again.
 */
#include "Engine/Physics/Collider2D.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// What TransformPoint and TransformVector give when no transform of the chain rotates (most of
// the game's objects): each level only scales and moves, so the same values come without
// quaternion arithmetic. The vectors are scaled in place; false (nothing changed) when a level
// rotates.
bool PlaceUnrotated(const Transform& transform, Vector3& point, Vector3* vectors, size_t count) {
    for (const Transform* at = &transform; at; at = at->Parent()) {
        // The whole chain is checked before anything is written, so on false the caller's point
        // and vectors are still in local space.
        if (!Quaternion::ExactlyEqual(at->LocalRotation(), Quaternion::Identity())) return false;
    }
    for (const Transform* at = &transform; at; at = at->Parent()) {
        const Vector3& scale = at->LocalScale();
        // Goes from the object up to the root, scaling before moving at each level. A point at x 1
        // under scale 2, position 3 becomes 5, and a parent of scale 2, position 1 makes it 11; a
        // vector of x 1 takes the scales only and becomes 4.
        point = Vector3::Scale(scale, point) + at->LocalPosition();
        for (size_t i = 0; i < count; ++i) vectors[i] = Vector3::Scale(scale, vectors[i]);
    }
    return true;
}

}  // namespace

void Collider2D::SetOffset(Vector2 value) {
    offset = value;
    NoteShapeChanged();
}

void Collider2D::SetTrigger(bool value) {
    isTrigger = value;
    NoteShapeChanged();
}

void Collider2D::NoteShapeChanged() {
    if (IsAttached()) World::Current().Changes().NotePlaced(GetGameObject());
}

float Collider2D::WorldDepth() const { return WorldCenter().z; }

Bounds Collider2D::GetBounds() const {
    const Rect rect = WorldShape().Bounds();
    const Vector2 center = rect.Center();
    return Bounds(Vector3(center.x, center.y, WorldDepth()), Vector3(rect.width, rect.height, 0));
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const { return WorldShape().Contains(worldPoint); }

Rigidbody2D* Collider2D::AttachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

void Collider2D::OnCreate() { Physics2D::Current().Add(*this); }

Vector3 Collider2D::WorldCenter() const { return GetTransform().TransformPoint(Vector3(offset.x, offset.y, 0)); }

void Collider2D::RegisterType(TypeRegistry& registry) {
    registry.Register<Collider2D>("Collider2D").Field("offset", &Collider2D::offset).Field("isTrigger", &Collider2D::isTrigger);
}

Shape2D BoxCollider2D::WorldShape() const {
    const Transform& transform = GetTransform();
    Vector3 center(offset.x, offset.y, 0);
    Vector3 halves[2] = {Vector3(size.x * 0.5f, 0, 0), Vector3(0, size.y * 0.5f, 0)};
    if (PlaceUnrotated(transform, center, halves, 2)) return Shape2D::Box(Vector2(center), Vector2(halves[0]), Vector2(halves[1]));
    // With a rotation in the chain the half extents go through as vectors, so they turn and scale
    // with the object but ignore its position.
    const Vector3 halfX = transform.TransformVector(Vector3(size.x * 0.5f, 0, 0));
    const Vector3 halfY = transform.TransformVector(Vector3(0, size.y * 0.5f, 0));
    return Shape2D::Box(Vector2(WorldCenter()), Vector2(halfX), Vector2(halfY));
}

void BoxCollider2D::SetSize(Vector2 value) {
    size = value;
    NoteShapeChanged();
}

void BoxCollider2D::RegisterType(TypeRegistry& registry) {
    registry.Register<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size);
}

Shape2D CircleCollider2D::WorldShape() const {
    const Transform& transform = GetTransform();
    Vector3 center(offset.x, offset.y, 0);
    // The null vectors are never read because their count is 0.
    if (!PlaceUnrotated(transform, center, nullptr, 0)) center = WorldCenter();
    const Vector3 scale = transform.LossyScale();
    // Absolute values keep the radius positive under a mirroring scale: radius 0.5 with scale (-3,
    // 2) gives 1.5.
    return Shape2D::Circle(Vector2(center), radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    NoteShapeChanged();
}

void CircleCollider2D::RegisterType(TypeRegistry& registry) {
    registry.Register<CircleCollider2D, Collider2D>("CircleCollider2D").Field("radius", &CircleCollider2D::radius);
}

}  // namespace Engine
