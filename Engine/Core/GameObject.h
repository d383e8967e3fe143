#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MethodArgument.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Scene;
class World;

// A scene object: name, tag, layer, active flag, transform, ordered components and (through the
// transform) ordered children. Objects live in a scene (or among the kept objects) and are owned
// by the world; template objects belong to a Template and never receive component steps.
// Create objects with World::CreateObject, GameObject::CreateChild or Instantiate.
class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    // Layer index (see Layers).
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Activation creates components not created yet and enables them; deactivation disables them
    // and stops their timed sequences (which are not restarted on reactivation).
    void SetActive(bool value);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    GameObject* Parent() const { return parent; }
    // The names from its root down to it, joined by '/' ("Room/Hud/HintButton"), for messages.
    std::string HierarchyPath() const;

    // The scene it lives in (the kept objects' scene after World::KeepAcrossLoads); nullptr for
    // template objects.
    Scene* GetScene() const { return scene; }
    bool IsTemplateObject() const { return world == nullptr; }
    // Destroy was called on it or on an ancestor; it is freed at the end of the frame.
    bool IsDestroying() const;

    // A new empty child (last sibling), created at once like any object.
    GameObject& CreateChild(std::string childName);

    // Adds a component. On an object active in the hierarchy its OnCreate (and OnEnable) run
    // before this returns; on an inactive one they wait for the first activation.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    // The type-erased form used by scene files and instantiation.
    Component& AddComponent(std::unique_ptr<Component> component);

    // Component queries match derived types.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // On this object, else the nearest ancestor that has one.
    template <typename T>
    T* GetComponentInParent() const;
    // On this object or its descendants, depth first in hierarchy order; only objects active in
    // the hierarchy unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // This object's components first, then each child's subtree in child order.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // A snapshot of the components in order (safe to iterate while handlers add components).
    std::vector<Component*> Components() const;
    size_t ComponentCount() const { return components.size(); }
    // The component at a place in that order (index below ComponentCount); walks that may not
    // allocate use it instead of Components.
    Component& ComponentAt(size_t index) const { return *components[index]; }

    // Calls the named method on every component that has it, in component order. Returns how
    // many components had it.
    int InvokeMethod(std::string_view methodName, const MethodArgument& argument = {});

private:
    friend class ChangeLog;
    friend class World;
    friend class Transform;
    friend class Template;
    friend class ObjectCloner;
    friend class SceneFileReader;

    GameObject(World* world, std::string name);

    template <typename T>
    static void CollectInChildren(const GameObject& object, bool includeInactive, std::vector<T*>& found);

    World* world = nullptr;
    Scene* scene = nullptr;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Transform transform{*this};
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroying = false;
    // The change log's generation this object was last listed in.
    uint64_t placedInGeneration = 0;
};

// Registers T with the type registry when it is not registered yet (so that it can be copied by
// Instantiate); defined in TypeRegistry.h.
template <typename T>
void EnsureComponentType();

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    EnsureComponentType<T>();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AddComponent(std::unique_ptr<Component>(std::move(component)));
    return added;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components) {
        if (auto* match = ComponentCast<T>(component.get())) return match;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (auto* match = ComponentCast<T>(component.get())) found.push_back(match);
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent) {
        if (auto* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (auto* match = GetComponent<T>()) return match;
    for (const auto& child : children) {
        if (auto* match = child->GetComponentInChildren<T>(includeInactive)) return match;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(*this, includeInactive, found);
    return found;
}

template <typename T>
void GameObject::CollectInChildren(const GameObject& object, bool includeInactive, std::vector<T*>& found) {
    if (!includeInactive && !object.activeInHierarchy) return;
    for (const auto& component : object.components) {
        if (auto* match = ComponentCast<T>(component.get())) found.push_back(match);
    }
    for (const auto& child : object.children) CollectInChildren(*child, includeInactive, found);
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject->GetComponentInParent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace Engine

// EnsureComponentType and the registry that AddComponent uses.
#include "Engine/Core/TypeRegistry.h"
