#pragma once

#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Vector.h"

#include <cstddef>
#include <string_view>

namespace Engine {

class GameObject;

enum class Space { Self, World };

// Placement of a scene object: local position, rotation and scale relative to its parent, the
// world values derived from the live parent chain whenever asked, and the object's place in the
// hierarchy (parent, ordered children). Every scene object has exactly one. A change of the local
// values is noted in the world's change log.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner; }

    const Vector3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value);
    const Quaternion& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value);
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value);
    // Degrees, each in [0, 360).
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const;
    void SetPosition(const Vector3& value);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& value);
    // Degrees, each in [0, 360).
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale, as the product of the scales of the parent chain.
    Vector3 LossyScale() const;

    // The object's axes in world space.
    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;

    // Local point to world point (scale, rotation, position of the whole chain) and back.
    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    // Directions: rotation only.
    Vector3 TransformDirection(const Vector3& localDirection) const;
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
    // Vectors: rotation and scale.
    Vector3 TransformVector(const Vector3& localVector) const;
    Vector3 InverseTransformVector(const Vector3& worldVector) const;

    void Translate(const Vector3& offset, Space relativeTo = Space::Self);
    // Rotates by Euler angles, about the object's own axes (Self) or the world axes.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    // Rotates about an axis given in local (Self) or world coordinates.
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    // Rotates position and orientation about a world point and world axis.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    // Hierarchy.
    Transform* Parent() const;
    // Re-parents (nullptr: to the root of the object's scene). With worldPositionStays the world
    // placement is kept; without, the local values are kept. The new parent becomes the last
    // sibling's parent. Refused (with an error logged) when it would make a cycle or mix
    // template objects with scene objects.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const;
    Transform& GetChild(size_t index) const;
    // A descendant by a path of child names ("Panel/Button"); nullptr when missing.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

private:
    // Tells the world's change log that this object's placement changed.
    void NotePlaced();
    void AssignRotation(const Quaternion& value);

    GameObject& owner;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
};

}  // namespace Engine
