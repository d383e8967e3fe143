#pragma once

#include "Engine/Core/MethodArgument.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Sequence.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Collider2D;
class GameObject;
class Transform;
class TypeInfo;

// Base of every behaviour attached to a scene object. The hooks are called by the engine:
//   OnCreate     when created: inside AddComponent / Instantiate / a scene load, or at the first
//                activation of an object that started inactive;
//   OnEnable     after OnCreate and whenever it becomes enabled and active again;
//   OnStart      once, before its first OnUpdate, in the first-frame pass (never inside Instantiate);
//   OnUpdate     every frame while enabled and active;
//   OnLateUpdate every frame after updates, sequences, animators and tweens;
//   OnDisable    when disabled or deactivated, and before OnDestroy;
//   OnDestroy    in the destroy pass of the frame it was destroyed in (only if it was created).
// Pointer and physics hooks are sent by the input and physics systems to every component of the
// object, enabled or not.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject; }
    // False only before the component is added to an object.
    bool IsAttached() const { return gameObject != nullptr; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, not being destroyed.
    bool IsActiveAndEnabled() const;
    // OnCreate has run.
    bool IsCreated() const { return created; }
    // Destroy was called on it or on its object (it is freed at the end of the frame).
    bool IsDestroying() const;

    // Queries on its own object (see GameObject).
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Timed sequences owned by this component. Starting runs the sequence up to its first wait at
    // once; starting on an inactive object logs a warning and returns an empty handle.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceHandle handle) const;

    // Calls a method registered with this component's type (or a base type) by name. False, with
    // nothing called, when the type has no such method.
    bool InvokeMethod(std::string_view name, const MethodArgument& argument = {});

    // The registered type of this component (nullptr when it was never registered).
    const TypeInfo* GetTypeInfo() const;
    // The registered type name ("" when not registered).
    std::string_view TypeName() const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroy() {}

    virtual void OnPointerDown() {}
    virtual void OnPointerHeld() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerUpAsButton() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

    virtual void OnTriggerEnter(Collider2D& other) {}
    virtual void OnTriggerExit(Collider2D& other) {}
    virtual void OnCollisionEnter(Collider2D& other) {}

private:
    friend class GameObject;
    friend class ObjectCloner;
    friend class World;

    GameObject* gameObject = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;  // OnEnable delivered and OnDisable not yet
    bool started = false;
    bool destroying = false;
    bool freeing = false;
};

// The component as a T, or nullptr: what dynamic_cast answers, remembered per dynamic type. The
// component queries run every frame, and a failed dynamic_cast compares type names letter by
// letter; the answer for a (T, dynamic type) pair never changes, so a small table of the last
// types seen answers with a pointer comparison. A slot taken by another type is simply asked
// again, so a collision costs time, never correctness.
template <typename T>
T* ComponentCast(Component* component) {
    static_assert(std::is_base_of_v<Component, std::remove_const_t<T>>, "components derive from Engine::Component");
    if (!component) return nullptr;
    struct Slot {
        const std::type_info* type = nullptr;
        bool match = false;
    };
    static thread_local std::array<Slot, 64> seen;
    const std::type_info* type = &typeid(*component);
    Slot& slot = seen[(reinterpret_cast<std::uintptr_t>(type) >> 4) % seen.size()];
    if (slot.type != type) slot = {type, dynamic_cast<T*>(component) != nullptr};
    return slot.match ? static_cast<T*>(component) : nullptr;
}

}  // namespace Engine

// The query templates above are defined with GameObject.
#include "Engine/Core/GameObject.h"
