#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector.h"

namespace Engine {

// A collider's shape in world space, on the xy plane. A box is kept as a parallelogram (centre and
// two half-edge vectors) because a rotated box under a non-uniformly scaled parent is sheared; a
// circle keeps its centre and world radius. Shapes of no area (a zero size or scale) contain no
// point and overlap nothing.
struct Shape2D {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vector2 center;
    Vector2 halfEdgeX;  // box: from the centre to the middle of the right edge
    Vector2 halfEdgeY;  // box: from the centre to the middle of the top edge
    float radius = 0;   // circle

    static Shape2D Box(Vector2 center, Vector2 halfEdgeX, Vector2 halfEdgeY);
    static Shape2D Circle(Vector2 center, float radius);

    bool IsEmpty() const;
    // Edges included (within a small tolerance, so a point on a shared edge hits both shapes).
    bool Contains(Vector2 point) const;
    // The world axis-aligned rectangle that holds the shape.
    Rect Bounds() const;
    // Touching shapes overlap.
    static bool Overlap(const Shape2D& a, const Shape2D& b);
};

}  // namespace Engine
