/*
 * Stores a line's points and turns them into world space for measuring. Point access is
 * range-checked here, and the world-space conversion reads through the same check, so a bad index
 * ends in a warning. The bounds are recomputed from the current points on each call, so no cached
 * box has to be refreshed after an edit.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"

#include <algorithm>

namespace Engine {

// The clamp must come before the cast: -1 as a size_t would be an enormous size.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("Line on {0} has no point {1} (it has {2}).", GetGameObject().Name(), index, PositionCount());
        return Vector3::Zero();
    }
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("Line on {0} has no point {1} (it has {2}).", GetGameObject().Name(), index, PositionCount());
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

// A bad index in local mode yields the transformed origin, not the world origin.
Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 point = GetPosition(index);
    return useWorldSpace ? point : GetTransform().TransformPoint(point);
}

Bounds LineRenderer::GetBounds() const {
    // Point 0 is read next, which would log a warning on an empty list.
    if (positions.empty()) return Renderer::GetBounds();
    Bounds bounds(WorldPosition(0), Vector3::Zero());
    for (int i = 1; i < PositionCount(); ++i) bounds.Encapsulate(WorldPosition(i));
    // Widths 0.1 and 0.4 add 0.2 to the x and y extents; z is not widened.
    const float halfWidth = std::max(startWidth, endWidth) / 2;
    bounds.extents += Vector3(halfWidth, halfWidth, 0);
    return bounds;
}

void LineRenderer::RegisterType(TypeRegistry& registry) {
    registry.Register<LineRenderer, MaterialRenderer>("LineRenderer")
        .Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

}  // namespace Engine
