#pragma once

#include "Engine/Core/Rect.h"

namespace Engine {

class Transform;

// World-space boxes of drawn things.
class RenderBounds {
public:
    // The axis-aligned world box around a rectangle of the transform's local x-y plane.
    static Bounds OfLocalRect(const Transform& transform, const Rect& localRect);
};

}  // namespace Engine
