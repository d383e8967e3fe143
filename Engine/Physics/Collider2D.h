#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector.h"
#include "Engine/Physics/Shape2D.h"

#include <cstdint>

namespace Engine {

class Rigidbody2D;
class TypeRegistry;

// Base of the 2D colliders. The world shape is computed from the live transform (position,
// rotation, scale and the whole parent chain) every time it is asked for, so picking, point
// queries, bounds and triggers see an object where the game has just put it. A collider takes
// part while it is enabled on an object active in the hierarchy. Scene-file fields: "offset",
// "isTrigger".
class Collider2D : public Component {
public:
    // Centre of the shape in the object's local space.
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);
    // Triggers meet other colliders through the overlap pass and block nothing in the physics.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);

    virtual Shape2D WorldShape() const = 0;
    // World z of the shape's centre: smaller is nearer the camera.
    float WorldDepth() const;
    // The world box around the shape (z extent 0, at the shape's depth).
    Bounds GetBounds() const;
    // True when the world point (x, y) lies inside the shape, edges included.
    bool OverlapPoint(Vector2 worldPoint) const;
    // The rigid body on this object or its nearest ancestor that has one; nullptr when none.
    Rigidbody2D* AttachedRigidbody() const;

    void OnCreate() override;

    static void RegisterType(TypeRegistry& registry);

protected:
    Vector3 WorldCenter() const;
    // The shape's fields are set through setters that note the change, so that the trigger pass
    // places the collider again.
    void NoteShapeChanged();

    Vector2 offset;
    bool isTrigger = false;

private:
    friend class Physics2D;
    // The trigger pass's bookkeeping: the full pass that last placed this collider among the
    // non-triggers and its index there, and the pass that last found it changed.
    uint64_t placedInFullPass = 0;
    uint32_t placedAt = 0;
    uint64_t changedInPass = 0;
};

// A rectangle of `size` (local units) centred on `offset`. Scene-file field: "size".
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);

    Shape2D WorldShape() const override;

    static void RegisterType(TypeRegistry& registry);

private:
    Vector2 size{1, 1};
};

// A circle of `radius` (local units) centred on `offset`; under a non-uniform scale the larger
// of the x and y scales sizes it. Scene-file field: "radius".
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    Shape2D WorldShape() const override;

    static void RegisterType(TypeRegistry& registry);

private:
    float radius = 0.5f;
};

}  // namespace Engine
