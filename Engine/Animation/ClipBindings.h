#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Vector.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

class Component;
class FieldInfo;
class GameObject;
class Sprite;

// Puts clip values onto the objects under one animator. Each curve's target (the object at its
// path, the component and field it names) is looked up the first time the curve is applied and
// kept until Clear; a target that cannot be found is reported once and the curve is skipped.
class ClipBindings {
public:
    explicit ClipBindings(GameObject& root) : root(&root) {}

    void Apply(const AnimationClip& clip, float time);
    // Forgets every looked-up target (the next Apply looks them up again).
    void Clear() { bindings.clear(); }

private:
    struct Binding {
        bool valid = false;
        ObjectHandle object;
        Handle<Component> component;
        const FieldInfo* field = nullptr;
        std::vector<std::shared_ptr<Sprite>> sprites;  // one per key
        // The Euler angles last written and the rotation they gave: reading angles back from a
        // rotation may give another triple for the same rotation, which would spoil a curve that
        // sets one angle.
        std::optional<Vector3> writtenAngles;
        Quaternion writtenRotation;
    };

    Binding Resolve(const AnimationClip& clip, const ClipCurve& curve) const;
    void Write(const ClipCurve& curve, Binding& binding, float time);

    GameObject* root;
    std::map<std::pair<const AnimationClip*, size_t>, Binding> bindings;
};

}  // namespace Engine
