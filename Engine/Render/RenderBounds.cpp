/*
 * Fits an axis-aligned world box around a flat local rectangle at z 0.
 */
#include "Engine/Render/RenderBounds.h"

#include "Engine/Core/Transform.h"

namespace Engine {

Bounds RenderBounds::OfLocalRect(const Transform& transform, const Rect& localRect) {
    // All four corners are needed because rotation can make any of them the outermost: a 2 by 2
    // square turned 45 degrees spans about 2.83.
    const Vector3 corners[] = {
        transform.TransformPoint({localRect.XMin(), localRect.YMin(), 0}),
        transform.TransformPoint({localRect.XMax(), localRect.YMin(), 0}),
        transform.TransformPoint({localRect.XMin(), localRect.YMax(), 0}),
        transform.TransformPoint({localRect.XMax(), localRect.YMax(), 0}),
    };
    Bounds bounds(corners[0], Vector3::Zero());
    for (const Vector3& corner : corners) bounds.Encapsulate(corner);
    return bounds;
}

}  // namespace Engine
