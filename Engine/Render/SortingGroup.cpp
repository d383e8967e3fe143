/*
 * Resolves a group's layer name to its sorting position and finds the group that governs an object
 * by walking up its parents.
 */
#include "Engine/Render/SortingGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

int SortingGroup::SortingLayerValue() const { return SortingLayers::Value(sortingLayerName); }

const SortingGroup* SortingGroup::Enclosing(const GameObject& object) {
    const SortingGroup* outermost = nullptr;
    for (const GameObject* step = &object; step; step = step->Parent()) {
        // Each enabled match overwrites the previous one and the walk goes on to the root, so with
        // groups on both child and root the root's wins.
        if (const auto* group = step->GetComponent<SortingGroup>(); group && group->Enabled()) outermost = group;
    }
    return outermost;
}

void SortingGroup::RegisterType(TypeRegistry& registry) {
    registry.Register<SortingGroup>("SortingGroup")
        .Field("sortingLayerName", &SortingGroup::sortingLayerName)
        .Field("sortingOrder", &SortingGroup::sortingOrder);
}

}  // namespace Engine
