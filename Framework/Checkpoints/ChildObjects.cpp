/*
 * Removes an object's current children while sparing those attached later.
 */
#include "Framework/Checkpoints/ChildObjects.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <vector>

namespace Game {

void DestroyChildren(Engine::GameObject& object) {
    Engine::Transform& transform = object.GetTransform();
    // The list is complete before the first destroy, so the loop over child indexes cannot be
    // disturbed by removals.
    std::vector<Engine::GameObject*> children;
    children.reserve(transform.ChildCount());
    for (size_t i = 0; i < transform.ChildCount(); ++i) children.push_back(&transform.GetChild(i).GetGameObject());
    for (Engine::GameObject* child : children) Engine::Destroy(*child);
}

}  // namespace Game
