#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class BoxCollider2D;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class CloseUpUI;

// One chapter picture on the hub's wall. A press on its collider raises Clicked; the rectangle
// between its two border offsets is what the camera zooms onto.
class PictureFrameBehaviour : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<CloseUpUI> closeUpUI;
    Engine::Vector3 minBorder;
    Engine::Vector3 maxBorder;
    bool drawGizmo = true;

    // The border corners in world coordinates, their midpoint and the rectangle's size.
    Engine::Vector3 adjustedMinBorder() const;
    Engine::Vector3 adjustedMaxBorder() const;
    Engine::Vector3 Center() const;
    Engine::Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    bool ColliderEnabled();
    void SetColliderEnabled(bool value);

    // Animation events: show and hide the picture's close-up buttons.
    void ZoomedIn();
    void ZoomingOut();

    void OnPointerDown() override;

    Engine::Event<Engine::EventArgs> Clicked;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::BoxCollider2D* Collider();

    Engine::Handle<Engine::BoxCollider2D> boxCollider;
};

}  // namespace Game
