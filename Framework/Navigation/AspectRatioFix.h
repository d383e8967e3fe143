#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"

namespace Engine {
class Camera;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// Fits the orthographic camera on its object to the design area every frame: the whole design
// width stays visible on narrower screens, and the design height fills wider ones.
class AspectRatioFix : public Engine::Component {
public:
    // Editor fields.
    Engine::Vector2 AspectRatio{16, 8};
    int PixelDensity = 160;
    // Only a scene editor draws the design rectangle; the game has none.
    bool showGizmo = true;

    // The size for the current screen; a screen without area (a minimised window) gives the
    // camera's size as it is.
    float GetFittingOrtographicSize() const;

    void OnStart() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Apply();

    Engine::Handle<Engine::Camera> mainCamera;
};

}  // namespace Game
