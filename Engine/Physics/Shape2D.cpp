/*
 * Builds world-space boxes and circles and tells whether they hold a point or overlap. Overlap
 * picks the test by kind: two circles compare centre distance, two boxes look for a separating
 * axis, and a mixed pair checks the circle's centre and then the box's edges. Contains and Overlap
 * turn empty shapes away first, so the later maths can count on a box having area. Each test
 * allows a small tolerance.
 */
#include "Engine/Physics/Shape2D.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

// Distances this small count as touching, so shapes placed edge to edge meet.
constexpr float Tolerance = 1e-5f;
// Compared with the cross product of the half edges, which is a quarter of the box's area.
constexpr float MinArea = 1e-10f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

// Goes round the outline, so that consecutive corners, and the last with the first, share an edge;
// CircleOverlapsBox relies on this.
std::array<Vector2, 4> Corners(const Shape2D& box) {
    const Vector2 c = box.center, u = box.halfEdgeX, v = box.halfEdgeY;
    return {c + u + v, c - u + v, c - u - v, c + u - v};
}

// Projects the point on the segment's line and clamps to its ends; a segment of zero length counts
// as the point a. For (3, 4) and the segment (0, 0) to (2, 0), t is 1.5, clamped to 1, and the
// result is 1 + 16 = 17.
float SquaredDistanceToSegment(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSq = ab.SqrMagnitude();
    float t = lengthSq > 0 ? Vector2::Dot(point - a, ab) / lengthSq : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return (a + ab * t - point).SqrMagnitude();
}

// Half the length of the box's projection on an axis (scaled by the axis length).
float ProjectedRadius(const Shape2D& box, Vector2 axis) {
    return std::fabs(Vector2::Dot(box.halfEdgeX, axis)) + std::fabs(Vector2::Dot(box.halfEdgeY, axis));
}

// Convex shapes that are apart have a gap along the normal of some edge. Opposite edges of a
// parallelogram are parallel, so two normals per box are enough.
bool BoxesOverlap(const Shape2D& a, const Shape2D& b) {
    const Vector2 between = b.center - a.center;
    const std::array<Vector2, 4> axes = {Perpendicular(a.halfEdgeX), Perpendicular(a.halfEdgeY),
                                         Perpendicular(b.halfEdgeX), Perpendicular(b.halfEdgeY)};
    for (const Vector2& axis : axes) {
        const float length = axis.Magnitude();
        if (length == 0) continue;
        const float gap = std::fabs(Vector2::Dot(between, axis)) - ProjectedRadius(a, axis) - ProjectedRadius(b, axis);
        // The axes are not normalised, so the gap is scaled by the axis length and the tolerance
        // has to be scaled too.
        if (gap > Tolerance * length) return false;
    }
    return true;
}

bool CircleOverlapsBox(const Shape2D& circle, const Shape2D& box) {
    // Catches a circle deep inside the box, whose radius may reach none of the edges.
    if (box.Contains(circle.center)) return true;
    const auto corners = Corners(box);
    const float reach = circle.radius + Tolerance;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (SquaredDistanceToSegment(circle.center, corners[i], corners[(i + 1) % corners.size()]) <= reach * reach) return true;
    }
    return false;
}

}  // namespace

Shape2D Shape2D::Box(Vector2 center, Vector2 halfEdgeX, Vector2 halfEdgeY) {
    Shape2D shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.halfEdgeX = halfEdgeX;
    shape.halfEdgeY = halfEdgeY;
    return shape;
}

Shape2D Shape2D::Circle(Vector2 center, float radius) {
    Shape2D shape;
    shape.kind = Kind::Circle;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

bool Shape2D::IsEmpty() const {
    // Written as a negation so that a NaN radius counts as empty, as zero and negative ones do;
    // the area test below does the same.
    if (kind == Kind::Circle) return !(radius > 0);
    return !(std::fabs(Cross(halfEdgeX, halfEdgeY)) > MinArea);
}

bool Shape2D::Contains(Vector2 point) const {
    if (IsEmpty()) return false;
    const Vector2 d = point - center;
    if (kind == Kind::Circle) {
        const float reach = radius + Tolerance;
        return d.SqrMagnitude() <= reach * reach;
    }
    // Coordinates of the point along the two half edges: inside when both lie within -1..1.
    const float det = Cross(halfEdgeX, halfEdgeY);
    // Solves d = a * halfEdgeX + b * halfEdgeY by Cramer's rule. With half edges (2, 0) and (0, 1)
    // and d = (1, 0.5), det is 2 and both a and b are 0.5, so the point is inside.
    const float a = Cross(d, halfEdgeY) / det;
    const float b = Cross(halfEdgeX, d) / det;
    // Turns the world-space tolerance into units of the half edge; the max keeps the slack at 1 or
    // less for tiny edges.
    const float slackA = Tolerance / std::max(halfEdgeX.Magnitude(), Tolerance);
    const float slackB = Tolerance / std::max(halfEdgeY.Magnitude(), Tolerance);
    return std::fabs(a) <= 1 + slackA && std::fabs(b) <= 1 + slackB;
}

Rect Shape2D::Bounds() const {
    Vector2 extents;
    if (kind == Kind::Circle) {
        extents = {std::fabs(radius), std::fabs(radius)};
    } else {
        // A corner's furthest reach on an axis is the sum of both half edges' absolute parts: (1,
        // 1) and (-1, 1) give extents of 2 by 2.
        extents = {std::fabs(halfEdgeX.x) + std::fabs(halfEdgeY.x), std::fabs(halfEdgeX.y) + std::fabs(halfEdgeY.y)};
    }
    return Rect::MinMax(center.x - extents.x, center.y - extents.y, center.x + extents.x, center.y + extents.y);
}

bool Shape2D::Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.IsEmpty() || b.IsEmpty()) return false;
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        const float reach = a.radius + b.radius + Tolerance;
        return (a.center - b.center).SqrMagnitude() <= reach * reach;
    }
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxesOverlap(a, b);
    return a.kind == Kind::Circle ? CircleOverlapsBox(a, b) : CircleOverlapsBox(b, a);
}

}  // namespace Engine
