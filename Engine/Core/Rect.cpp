/*
 * Containment, overlap and growth of axis-aligned rectangles and boxes. Both Encapsulate overloads
 * end in SetMinMax, which turns corners back into the stored centre and half sizes.
 */
#include "Engine/Core/Rect.h"

#include <algorithm>

namespace Engine {

bool Rect::Contains(Vector2 point) const {
    return point.x >= XMin() && point.x <= XMax() && point.y >= YMin() && point.y <= YMax();
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap, whereas
// Bounds::Intersects counts touching boxes.
bool Rect::Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // The extents must be set first because the centre is derived from them.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    // Only this box's own depth matters: with none, a point at any z can be inside.
    const bool flat = extents.z == 0;
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
           (flat || (point.z >= min.z && point.z <= max.z));
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 aMin = Min(), aMax = Max(), bMin = other.Min(), bMax = other.Max();
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y && aMin.z <= bMax.z &&
           aMax.z >= bMin.z;
}

}  // namespace Engine
