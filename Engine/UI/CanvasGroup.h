#pragma once

#include "Engine/Core/Component.h"

namespace Engine {

class GameObject;
class TypeRegistry;

// Settings shared by a UI subtree: its alpha multiplies the colours of every graphic below, a
// group that is not interactable makes every control below not interactable, and a group that
// does not block raycasts lets the pointer through every graphic below (to what lies behind).
// A disabled group has no effect. Scene-file fields: "alpha", "interactable", "blocksRaycasts".
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    // Whether the groups on the object and its ancestors let its controls be used.
    static bool AllowInteraction(const GameObject& object);

    static void RegisterType(TypeRegistry& registry);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Engine
