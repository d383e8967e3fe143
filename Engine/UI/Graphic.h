#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"

namespace Engine {

class Canvas;
class RectTransform;
class TypeRegistry;

// Base of what a canvas draws: a colour and whether it takes the pointer. It fills its
// RectTransform's rectangle (added when missing). Scene-file fields: "color", "raycastTarget".
class Graphic : public Component {
public:
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    RectTransform& GetRectTransform() const;
    // The outermost canvas above it, or nullptr.
    Canvas* GetCanvas() const;

    void OnCreate() override;

    static void RegisterType(TypeRegistry& registry);

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget(raycastTarget) {}

    Color color = Color::White();
    bool raycastTarget;
};

}  // namespace Engine
