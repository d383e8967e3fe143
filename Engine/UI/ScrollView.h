#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/UiPointer.h"

namespace Engine {

class RectTransform;
class TypeRegistry;

// A vertical scroll view: dragging anywhere on it moves its content up and down with the
// pointer inside the viewport (the view's own rectangle unless one is set; give it a RectMask to
// clip). The content stays within the viewport: its top never comes below the viewport's top
// and, when it is taller, its bottom never above the viewport's bottom; content shorter than
// the viewport rests at the top. Content that grows is clamped again after each frame. A drag
// that passes the drag threshold cancels the tap of whatever the press began on. Scene-file
// fields: "content", "viewport".
class ScrollView : public Component, public UiDragHandler {
public:
    RectTransform* Content() const;
    RectTransform* Viewport() const;
    bool IsDragging() const { return dragging; }
    // Moves the content back within the viewport (see above).
    void Clamp();
    // Moves the content up (positive) or down by a distance in viewport units, as a drag would,
    // then keeps it within the viewport.
    void ScrollBy(float viewportDeltaY);

    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnUiBeginDrag(const UiPointerEvent& event) override;
    void OnUiDrag(const UiPointerEvent& event) override;
    void OnUiEndDrag(const UiPointerEvent& event) override;

    static void RegisterType(TypeRegistry& registry);

private:
    // Moves the content by a distance along the viewport's vertical axis, in viewport units.
    void MoveContent(float viewportDeltaY);

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool dragging = false;
};

}  // namespace Engine
