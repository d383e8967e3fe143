/*
 * Lists a scene's roots as non-owning pointers, and defines the destructor where GameObject is a
 * complete type.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> result;
    result.reserve(roots.size());
    for (const auto& root : roots) result.push_back(root.get());
    return result;
}

}  // namespace Engine
