#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace Game {

// The owner of type T on the parent of the part's parent (the part sits in a group under its
// owner); nullptr when that object has none.
template <typename T>
T* OwnerTwoLevelsUp(const Engine::Component& part) {
    const auto* parent = part.GetTransform().Parent();
    const auto* grandParent = parent ? parent->Parent() : nullptr;
    return grandParent ? grandParent->GetGameObject().template GetComponent<T>() : nullptr;
}

}  // namespace Game
