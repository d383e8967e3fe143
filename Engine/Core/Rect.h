#pragma once

#include "Engine/Core/Vector.h"

namespace Engine {

// Axis-aligned 2D rectangle: lower-left corner and size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    static Rect MinMax(float xMin, float yMin, float xMax, float yMax) { return {xMin, yMin, xMax - xMin, yMax - yMin}; }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    Vector2 Size() const { return {width, height}; }

    // Edges included.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;

    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

// Axis-aligned 3D box: centre and half sizes (world bounds of renderers and colliders).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size.x / 2, size.y / 2, size.z / 2) {}

    Vector3 Size() const { return extents * 2; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);
    // Grows to hold the point.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Edges included; z ignored when both extents are 0 in z.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
};

}  // namespace Engine
