/*
 * Keeps the object tree, active flags and component list. An object with a world passes
 * activation, child creation and added components on to that world; a template object, whose world
 * is null, updates its own subtree here instead. Parents own children and components through
 * unique_ptr, so freeing an object frees its whole subtree.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/World.h"

#include <functional>

namespace Engine {

GameObject::GameObject(World* world, std::string name) : world(world), name(std::move(name)) {}

GameObject::~GameObject() {
    // Components first: they may still look at their children while being freed.
    components.clear();
    children.clear();
}

std::string GameObject::HierarchyPath() const {
    std::string path = name;
    for (const GameObject* above = parent; above; above = above->parent) path = above->name + '/' + path;
    return path;
}

bool GameObject::IsDestroying() const {
    // Walks up to the root because a descendant's own flag may still be false when an ancestor was
    // destroyed.
    for (const GameObject* object = this; object; object = object->parent) {
        if (object->destroying) return true;
    }
    return false;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    if (world) {
        world->OnActiveChanged(*this);
        return;
    }
    // Captures itself by reference to recurse. Under an inactive parent the whole subtree stays
    // inactive, whatever its own flags say.
    std::function<void(GameObject&, bool)> refresh = [&refresh](GameObject& object, bool parentActive) {
        object.activeInHierarchy = parentActive && object.activeSelf;
        for (auto& child : object.children) refresh(*child, object.activeInHierarchy);
    };
    refresh(*this, !parent || parent->activeInHierarchy);
}

GameObject& GameObject::CreateChild(std::string childName) {
    if (world) return world->CreateObject(std::move(childName), this);
    std::unique_ptr<GameObject> child(new GameObject(nullptr, std::move(childName)));
    child->parent = this;
    child->activeInHierarchy = activeInHierarchy;
    // Taken before the move, which leaves child null.
    GameObject& created = *child;
    children.push_back(std::move(child));
    return created;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Set before the world is told, since OnCreate may run inside that call and use its object.
    added.gameObject = this;
    components.push_back(std::move(component));
    if (world) world->OnComponentAdded(added);
    return added;
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> snapshot;
    snapshot.reserve(components.size());
    for (const auto& component : components) snapshot.push_back(component.get());
    return snapshot;
}

int GameObject::InvokeMethod(std::string_view methodName, const MethodArgument& argument) {
    int called = 0;
    // Iterates the snapshot, so a method that adds components cannot invalidate the loop.
    for (Component* component : Components()) {
        if (component->InvokeMethod(methodName, argument)) ++called;
    }
    return called;
}

}  // namespace Engine
