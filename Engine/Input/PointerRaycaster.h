#pragma once

#include "Engine/Core/Vector.h"

namespace Engine {

class GameObject;

// One layer of things the pointer can land on. The input system asks its raycasters in order
// (see InputSystem::AddRaycaster) and the first that returns an object takes the press, the
// release test and the hover. That object's components then receive the pointer hooks
// (OnPointerDown, OnPointerHeld, OnPointerUp, OnPointerUpAsButton, OnPointerEnter,
// OnPointerExit). Returning an object whose components ignore the hooks still blocks the layers
// behind (a panel covering the scene).
class PointerRaycaster {
public:
    virtual ~PointerRaycaster() = default;
    // The object that takes the pointer at this screen point (pixels, origin bottom left), or
    // nullptr to let the raycasters behind try.
    virtual GameObject* Raycast(Vector2 screenPoint) = 0;
};

}  // namespace Engine
