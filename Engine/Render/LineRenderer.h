#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"
#include "Engine/Render/MaterialRenderer.h"

#include <vector>

namespace Engine {

class TypeRegistry;

// A line through a list of points, its width and colour blended from the start to the end,
// drawn with a material (whose parameters, such as a texture tiling, the game changes). Shown
// while enabled. Points are world positions, or local to the object when useWorldSpace is off.
// Scene-file fields: "positions" (list of [x, y, z]), "startWidth", "endWidth", "startColor",
// "endColor", "useWorldSpace", "material", and the Renderer's sorting fields.
class LineRenderer : public MaterialRenderer {
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    // Keeps the first points; new points are at the origin. Negative counts give 0.
    void SetPositionCount(int count);
    // Out of range: a warning, and the origin.
    Vector3 GetPosition(int index) const;
    // Out of range: a warning, and nothing changes.
    void SetPosition(int index, const Vector3& position);
    // Replaces every point (and the count).
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    const std::vector<Vector3>& Positions() const { return positions; }
    // A point in world space, whatever useWorldSpace says.
    Vector3 WorldPosition(int index) const;

    float StartWidth() const { return startWidth; }
    void SetStartWidth(float value) { startWidth = value; }
    float EndWidth() const { return endWidth; }
    void SetEndWidth(float value) { endWidth = value; }
    const Color& StartColor() const { return startColor; }
    void SetStartColor(const Color& value) { startColor = value; }
    const Color& EndColor() const { return endColor; }
    void SetEndColor(const Color& value) { endColor = value; }
    bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }

    // The box around the points (widened by the larger width); empty at the object without points.
    Bounds GetBounds() const override;

    static void RegisterType(TypeRegistry& registry);

protected:
    const char* DefaultShader() const override { return "Line"; }

private:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
};

}  // namespace Engine
