/*
 * Turns a press on a wall picture into a Clicked event and gives the world rectangle the camera
 * zooms onto. The rectangle is worked out from the transform at each call, so it follows the
 * picture when the wall is scrolled. The close-up handle may be empty, in which case the two
 * animation events do nothing.
 */
#include "Framework/ChapterSelection/PictureFrameBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Framework/ChapterSelection/CloseUpUI.h"

namespace Game {

Engine::Vector3 PictureFrameBehaviour::adjustedMinBorder() const { return GetTransform().Position() + minBorder; }

Engine::Vector3 PictureFrameBehaviour::adjustedMaxBorder() const { return GetTransform().Position() + maxBorder; }

// With the picture at x 10 and border offsets of -2 and 4, the corners lie at 8 and 14 and the
// centre at 11, so the centre need not be the picture's own position.
Engine::Vector3 PictureFrameBehaviour::Center() const { return (adjustedMinBorder() + adjustedMaxBorder()) * 0.5f; }

Engine::Vector2 PictureFrameBehaviour::Size() const {
    const Engine::Vector3 size = adjustedMaxBorder() - adjustedMinBorder();
    return {size.x, size.y};
}

// The lookup runs on first use and is kept in the handle, so callers need no start hook to have
// run; they must accept null.
Engine::BoxCollider2D* PictureFrameBehaviour::Collider() {
    if (!boxCollider) boxCollider = GetComponent<Engine::BoxCollider2D>();
    return boxCollider.Get();
}

bool PictureFrameBehaviour::ColliderEnabled() {
    const Engine::BoxCollider2D* collider = Collider();
    return collider && collider->Enabled();
}

void PictureFrameBehaviour::SetColliderEnabled(bool value) {
    if (Engine::BoxCollider2D* collider = Collider()) collider->SetEnabled(value);
}

void PictureFrameBehaviour::ZoomedIn() {
    if (CloseUpUI* closeUp = closeUpUI.Get()) closeUp->EnableUI();
}

void PictureFrameBehaviour::ZoomingOut() {
    if (CloseUpUI* closeUp = closeUpUI.Get()) closeUp->DisableUI();
}

void PictureFrameBehaviour::OnPointerDown() { Clicked.Raise(this, Engine::EventArgs{}); }

void PictureFrameBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PictureFrameBehaviour>("PictureFrameBehaviour")
        .Field("closeUpUI", &PictureFrameBehaviour::closeUpUI)
        .Field("minBorder", &PictureFrameBehaviour::minBorder)
        .Field("maxBorder", &PictureFrameBehaviour::maxBorder)
        .Field("drawGizmo", &PictureFrameBehaviour::drawGizmo)
        .Method("ZoomedIn", &PictureFrameBehaviour::ZoomedIn)
        .Method("ZoomingOut", &PictureFrameBehaviour::ZoomingOut);
}

}  // namespace Game
