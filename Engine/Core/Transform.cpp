/*
 * Keeps an object's placement relative to its parent and computes world values on demand by
 * walking up the parent chain. Nothing in world space is cached, so moving a parent takes effect
 * at once for its descendants, at a cost that grows with depth. World setters convert their value
 * into the parent's space and end in the local setters, which report real changes to the world.
 * The rest edits the tree itself: parents, sibling order and lookup by path.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"

#include <algorithm>
#include <functional>

namespace Engine {
namespace {

// A zero scale has no inverse, so that axis gives 0 instead of infinity or NaN, which would spread
// through later positions.
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }

Vector3 DivideScale(const Vector3& value, const Vector3& by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

std::vector<std::unique_ptr<GameObject>>* SiblingsOf(GameObject& object) { return World::SiblingsOf(object); }

}  // namespace

void Transform::NotePlaced() {
    // Objects without a world, as in a detached tree, change silently.
    if (owner.world) owner.world->Changes().NotePlaced(owner);
}

void Transform::SetLocalPosition(const Vector3& value) {
    // The comparison is exact, so even a tiny move is reported while setting the same value again
    // is not.
    if (Vector3::ExactlyEqual(value, localPosition)) return;
    localPosition = value;
    NotePlaced();
}

void Transform::SetLocalRotation(const Quaternion& value) { AssignRotation(value.Normalized()); }

void Transform::AssignRotation(const Quaternion& value) {
    if (Quaternion::ExactlyEqual(value, localRotation)) return;
    localRotation = value;
    NotePlaced();
}

void Transform::SetLocalScale(const Vector3& value) {
    if (Vector3::ExactlyEqual(value, localScale)) return;
    localScale = value;
    NotePlaced();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) { AssignRotation(Quaternion::Euler(degrees)); }

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& value) {
    const Transform* parent = Parent();
    // The local position is a point in the parent's space, so the parent's full inverse applies,
    // scale included.
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    const Transform* parent = Parent();
    // World rotation is parent times local, hence local is the parent's inverse times the world
    // value. Normalizing keeps rounding from building up over repeated calls.
    AssignRotation((parent ? Quaternion::Inverse(parent->Rotation()) * value : value).Normalized());
}

void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Scales multiply per axis and rotations are ignored: a parent of (2, 1, 1) and a local scale of
// (3, 1, 1) give (6, 1, 1). Under a rotated parent with uneven scale this is only an
// approximation.
Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

Vector3 Transform::Right() const { return Rotation() * Vector3::Right(); }
Vector3 Transform::Up() const { return Rotation() * Vector3::Up(); }
Vector3 Transform::Forward() const { return Rotation() * Vector3::Forward(); }

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    // Scale, then rotate, then move. With scale 2, a quarter turn taking x to y and position (5,
    // 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
    const Vector3 inParent = localRotation * Vector3::Scale(localScale, localPoint) + localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    const Transform* parent = Parent();
    // Undoes TransformPoint in reverse: the outermost parent first, then this object's position,
    // rotation and scale. An axis with zero scale comes back as 0.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    return DivideScale(Quaternion::Inverse(localRotation) * (inParent - localPosition), localScale);
}

// Only rotation applies, so the length is kept; TransformVector also applies scale, and neither
// adds the position.
Vector3 Transform::TransformDirection(const Vector3& localDirection) const { return Rotation() * localDirection; }

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
    return Quaternion::Inverse(Rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(const Vector3& localVector) const {
    const Vector3 inParent = localRotation * Vector3::Scale(localScale, localVector);
    const Transform* parent = Parent();
    return parent ? parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& worldVector) const {
    const Transform* parent = Parent();
    const Vector3 inParent = parent ? parent->InverseTransformVector(worldVector) : worldVector;
    return DivideScale(Quaternion::Inverse(localRotation) * inParent, localScale);
}

void Transform::Translate(const Vector3& offset, Space relativeTo) {
    // A Self offset is turned but not scaled, so its length counts in world units even under a
    // scaled parent.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left to turn about the world's axes.
        SetLocalRotation(localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation * Quaternion::AngleAxis(degrees, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned and added back: a half turn about z around (1, 0, 0)
    // takes (3, 0, 0) to (-1, 0, 0). The object then turns by the same amount, so it keeps facing
    // the point the same way.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Transform* Transform::Parent() const { return owner.parent ? &owner.parent->transform : nullptr; }

// The refusals come before anything is changed, so a rejected call leaves the tree and the
// placement as they were.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* newParent = parent ? &parent->owner : nullptr;
    if (newParent == owner.parent) return;
    if (owner.IsDestroying()) {
        // Its destruction steps walk the tree it is in; moving it would hide it from them.
        Log::Warning("Cannot re-parent \"{0}\": it is being destroyed", owner.Name());
        return;
    }
    if (newParent && newParent->IsTemplateObject() != owner.IsTemplateObject()) {
        Log::Error("Cannot parent \"{0}\" under \"{1}\": template objects and scene objects do not mix", owner.Name(),
                   newParent->Name());
        return;
    }
    // IsChildOf counts the object itself, so this also rejects making an object its own parent.
    // Either case would form a cycle and the walks up the chain would never end.
    if (newParent && parent->IsChildOf(*this)) {
        Log::Error("Cannot parent \"{0}\" under its own descendant \"{1}\"", owner.Name(), newParent->Name());
        return;
    }
    if (owner.IsTemplateObject() && (!newParent || !owner.parent)) {
        Log::Error("Cannot move the template object \"{0}\" out of its template", owner.Name());
        return;
    }
    // These must be read before the move, since they are computed through the old parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    if (owner.IsTemplateObject()) {
        auto& siblings = owner.parent->children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == &owner; });
        // Ownership is taken out before the erase, which would otherwise destroy the object being
        // moved.
        std::unique_ptr<GameObject> moved = std::move(*it);
        siblings.erase(it);
        owner.parent = newParent;
        newParent->children.push_back(std::move(moved));
        // The active state depends on the ancestors, so the moved subtree is recomputed from the
        // new parent down. An object with activeSelf true becomes inactive under an inactive
        // parent, and so do its descendants.
        std::function<void(GameObject&, bool)> refresh = [&refresh](GameObject& object, bool parentActive) {
            object.activeInHierarchy = parentActive && object.activeSelf;
            for (auto& child : object.children) refresh(*child, object.activeInHierarchy);
        };
        refresh(owner, newParent->activeInHierarchy);
    } else {
        owner.world->Reparent(owner, newParent);
    }
    if (worldPositionStays) {
        // The local values are solved again against the new parent: a world scale of 2 under a
        // parent scale of 4 becomes a local 0.5. Without worldPositionStays the old local values
        // now apply relative to the new parent.
        SetPosition(position);
        SetRotation(rotation);
        const Transform* newParentTransform = Parent();
        SetLocalScale(newParentTransform ? DivideScale(scale, newParentTransform->LossyScale()) : scale);
    }
}

size_t Transform::ChildCount() const { return owner.children.size(); }

Transform& Transform::GetChild(size_t index) const {
    if (index >= owner.children.size()) {
        Log::Error("Child index {0} is out of range for \"{1}\" ({2} children)", index, owner.Name(), owner.children.size());
        // A bad index yields this transform itself, so a walk down the tree that ignores
        // ChildCount could visit the same object repeatedly.
        return const_cast<Transform&>(*this);
    }
    return owner.children[index]->transform;
}

// Walks one child name per path part, so "A/B" finds B below the child A. The first child with a
// matching name is taken with no return to later namesakes, and inactive objects match too. An
// empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->owner.children) {
            if (child->Name() == part) {
                next = &child->transform;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    auto* siblings = SiblingsOf(owner);
    if (!siblings) return 0;
    for (size_t i = 0; i < siblings->size(); ++i) {
        if ((*siblings)[i].get() == &owner) return static_cast<int>(i);
    }
    // Zero is also the answer when no sibling list is available, so it does not prove the object
    // is first.
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = SiblingsOf(owner);
    if (!siblings || siblings->empty()) return;
    const int from = GetSiblingIndex();
    // The index is the final position, clamped to the list: moving A to 2 in A, B, C, D first
    // leaves B, C, D and then gives B, C, A, D.
    const int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> moved = std::move((*siblings)[from]);
    siblings->erase(siblings->begin() + from);
    siblings->insert(siblings->begin() + to, std::move(moved));
}

void Transform::SetAsLastSibling() {
    auto* siblings = SiblingsOf(owner);
    // An empty list would give -1 here, but SetSiblingIndex returns before using it.
    if (siblings) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* current = this; current; current = current->Parent()) {
        if (current == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* current = this;
    while (Transform* parent = current->Parent()) current = parent;
    return *current;
}

}  // namespace Engine
