#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/HandleList.h"
#include "Engine/Core/Vector.h"

#include <vector>

namespace Engine {

class TypeRegistry;

// The screen size in pixels. The window backend sets it on start and on every resize or
// rotation; headless it is 1920 x 1080 until set. It belongs to the current world, so every
// test starts from the default.
class Screen {
public:
    static constexpr int DefaultWidth = 1920;
    static constexpr int DefaultHeight = 1080;

    static int Width();
    static int Height();
    // Sizes are kept as given, zero included (a minimised window), so readers can tell.
    static void SetSize(int width, int height);
};

// An orthographic camera looking along its object's forward axis (+z unrotated). Screen points
// are in pixels with the origin at the bottom left and y up; their z is the distance in front of
// the camera. `orthographicSize` is half the visible height in world units; the visible width
// follows the screen's aspect. Scene-file field: "orthographicSize".
class Camera : public Component {
public:
    float orthographicSize = 5;

    // The enabled camera on an active object tagged "MainCamera" (the first created when there
    // are several); nullptr when there is none.
    static Camera* Main();

    // Screen width over height; 1 while the screen has no area.
    float Aspect() const;
    // Half the visible width in world units.
    float HalfWidth() const { return orthographicSize * Aspect(); }

    // The world point under a screen point, `screenPoint.z` in front of the camera. While the
    // screen has no area every screen point maps to the view's centre line.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    // The screen point of a world point; z is its distance in front of the camera. A camera of
    // size 0 maps every point to the screen centre.
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;

    void OnCreate() override;

    static void RegisterType(TypeRegistry& registry);
};

namespace detail {
// The world's cameras in creation order (Camera::Main reads it).
struct CameraList {
    HandleList<Camera> cameras;
};
// The current world's screen size (see Screen).
struct ScreenSize {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
};
}  // namespace detail

}  // namespace Engine
