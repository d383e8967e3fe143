/*
 * Turns vertical pointer drags into moves of a content rectangle, then pulls it back inside a
 * viewport. Drag steps and ScrollBy both run MoveContent and then Clamp, in that order, because
 * MoveContent sets no limit itself. While `dragging` is set, the late update leaves clamping to
 * the drag events.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RectTransform* ScrollView::Content() const { return content.Get(); }

RectTransform* ScrollView::Viewport() const {
    if (RectTransform* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

void ScrollView::MoveContent(float viewportDeltaY) {
    RectTransform* moved = Content();
    const RectTransform* view = Viewport();
    if (!moved || !view) return;
    // The anchored position is in the units of the content's parent, so the distance goes through
    // world space: under a parent scaled 0.5 within the viewport, 10 becomes 20.
    const Vector3 world = view->GetTransform().TransformVector({0, viewportDeltaY, 0});
    const Transform* parent = moved->GetTransform().Parent();
    const Vector3 local = parent ? parent->InverseTransformVector(world) : world;
    moved->SetAnchoredPosition(moved->AnchoredPosition() + Vector2(local));
}

void ScrollView::Clamp() {
    const RectTransform* moved = Content();
    const RectTransform* view = Viewport();
    if (!moved || !view) return;
    view->SyncChain();
    float top = -INFINITY;
    float bottom = INFINITY;
    for (const Vector3& corner : moved->WorldCorners()) {
        const float y = view->GetTransform().InverseTransformPoint(corner).y;
        top = std::max(top, y);
        bottom = std::min(bottom, y);
    }
    // A NaN corner fails both comparisons and leaves the starting infinities, which end here.
    if (!std::isfinite(top) || !std::isfinite(bottom)) return;
    const Rect area = view->LocalRect();
    float shift = 0;
    // With a viewport from -100 to 100 and content from -50 to 450, the shift is -50, which brings
    // the bottom down to -100.
    if (top - bottom <= area.height || top < area.YMax()) {
        shift = area.YMax() - top;
    } else if (bottom > area.YMin()) {
        shift = area.YMin() - bottom;
    }
    // Rounding residue is left alone, so a resting view does not rewrite its position each frame.
    if (std::fabs(shift) > 1e-4f) MoveContent(shift);
}

void ScrollView::ScrollBy(float viewportDeltaY) {
    MoveContent(viewportDeltaY);
    Clamp();
}

void ScrollView::OnCreate() { RectTransform::Require(GetGameObject()); }

// A drag cut short must not leave the flag set, or the late update would stop clamping.
void ScrollView::OnDisable() { dragging = false; }

void ScrollView::OnLateUpdate() {
    if (!dragging) Clamp();
}

void ScrollView::OnUiBeginDrag(const UiPointerEvent&) { dragging = true; }

void ScrollView::OnUiDrag(const UiPointerEvent& event) {
    const RectTransform* view = Viewport();
    Vector2 now;
    Vector2 before;
    if (!view || !view->ScreenPointToLocal(event.position, now) || !view->ScreenPointToLocal(event.position - event.delta, before)) {
        return;
    }
    MoveContent(now.y - before.y);
    Clamp();
}

void ScrollView::OnUiEndDrag(const UiPointerEvent&) {
    dragging = false;
    Clamp();
}

void ScrollView::RegisterType(TypeRegistry& registry) {
    registry.Register<ScrollView>("ScrollView").Field("content", &ScrollView::content).Field("viewport", &ScrollView::viewport);
}

}  // namespace Engine
