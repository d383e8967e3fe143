#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"

#include <vector>

namespace Engine {
class BoxCollider2D;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class PictureNavigatorCameraBehaviour;

// The hub's wall of pictures, dragged sideways while the camera rests zoomed out. The drag is
// smoothed, the wall glides on after the release and slows down by `deceleration`, and when it
// starts it comes to rest on the last chapter open to play.
class ScrollableRootBehaviour : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<PictureNavigatorCameraBehaviour> cameraBehaviour;
    float scrollSpeed = 1;
    float deceleration = 0;
    // One world position per chapter of the chapter list, authored with the wall at its place.
    std::vector<Engine::Vector3> interestPoints;

    // The wall's x position between its two ends as a fraction 0..1; setting it moves the wall
    // (the value clamped), keeping y and z.
    float Scroll() const;
    void SetScroll(float value);

    bool Dragging() const { return dragging; }
    float InertiaSpeed() const { return inertiaSpeed; }

    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float MinX() const;
    float MaxX() const;
    float ColliderWidth() const;
    bool CameraZoomedOut() const;
    // The pointer's screen position through the main camera, at the wall's depth.
    Engine::Vector3 PointerWorldPosition() const;
    void PlaceOnLastAvailableChapter();

    Engine::Handle<Engine::BoxCollider2D> boxCollider;
    Engine::Vector3 clickPosition;
    Engine::Vector3 initialClickOffset;
    bool dragging = false;
    float inertiaSpeed = 0;
};

}  // namespace Game
