/*
 * Walks from an object up to the root of its hierarchy and refuses at the first enabled group that
 * is not interactable; an object with no such group may be used.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

bool CanvasGroup::AllowInteraction(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        // One refusing group is enough, even among several on one object.
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !group->interactable) return false;
        }
    }
    return true;
}

void CanvasGroup::RegisterType(TypeRegistry& registry) {
    registry.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace Engine
