#pragma once

#include "Engine/Core/Vector.h"

namespace Engine {

// What a UI pointer handler is told: screen pixels, origin bottom left.
struct UiPointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the last drag step (zero outside drags).
    Vector2 delta;
};

// Interfaces a component implements (beside deriving from Component) to take part in the UI's
// pointer handling. The press lands on the front-most UI graphic under the pointer; each kind
// of event then goes to the nearest active and enabled component of its kind on that graphic's
// object or its ancestors (so a click on a button's picture reaches the button, and a drag that
// starts on a cell of a scroll view moves the scroll view). The three targets are fixed at the
// press.

// Press and release of the press that began on it or below it.
class UiPressHandler {
public:
    virtual ~UiPressHandler() = default;
    virtual void OnUiPointerDown(const UiPointerEvent& event) {}
    // The release, or the moment a drag of another handler took the press over.
    virtual void OnUiPointerUp(const UiPointerEvent& event) {}
};

// A tap: the release over the graphic the press began on, unless a drag of another handler
// took the press over first.
class UiClickHandler {
public:
    virtual ~UiClickHandler() = default;
    virtual void OnUiClick(const UiPointerEvent& event) = 0;
};

// Dragging. The drag begins once the pointer has moved the drag threshold away from the press
// (at once for handlers that drag immediately); from then on the press belongs to the drag.
class UiDragHandler {
public:
    virtual ~UiDragHandler() = default;
    virtual bool DragsImmediately() const { return false; }
    virtual void OnUiBeginDrag(const UiPointerEvent& event) {}
    virtual void OnUiDrag(const UiPointerEvent& event) {}
    virtual void OnUiEndDrag(const UiPointerEvent& event) {}
};

}  // namespace Engine
