#pragma once

#include "Engine/Core/FrameSystem.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/HandleList.h"
#include "Engine/Core/Vector.h"
#include "Engine/Input/PointerRaycaster.h"
#include "Engine/Platform/Event.h"
#include "Engine/UI/UiPointer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class ChangeLog;

namespace detail {
struct ScreenSize;
}  // namespace detail

// What every cached layout of a world is checked against. The epoch moves on when the shape of
// the UI changes in a way an element cannot see from its own inputs (a rectangle, canvas or
// scaler added, removed, switched or set); the screen, and the world's count of re-parents (an
// object above an element may move to another canvas), are read through it without a lookup.
struct UiLayoutClock {
    uint64_t epoch = 1;
    const detail::ScreenSize* screen = nullptr;
    const ChangeLog* changes = nullptr;
};

class Canvas;
class Component;
class GameObject;
class Graphic;
class RectTransform;
class World;

// The current world's UI: created with its first UI element. Each frame, before the pointer
// events, it brings every layout in step (the screen may have changed size). It is the first
// raycaster of the pointer input, so a press lands on the front-most UI graphic under the
// pointer before any world collider, and it turns the presses on UI objects into the press,
// click and drag events of the UI handlers (see UiPointer.h).
//
// Graphics take the pointer when they are raycast targets on active objects under an enabled
// root canvas, no canvas group above lets the pointer through, and the point lies inside their
// rectangle and every rectangle mask above. Screen-space canvases are in front of world-space
// ones; among canvases the later drawn is in front, and inside a canvas the later drawn graphic.
class UiSystem : public FrameSystem, public PointerRaycaster {
public:
    static constexpr FramePhase Phase = FramePhase::PointerInput;
    // Before the pointer input (order 0) hit-tests.
    static constexpr int Order = -100;
    // Before the world colliders.
    static constexpr int RaycasterOrder = -100;
    static constexpr float DefaultDragThreshold = 10;

    static UiSystem& Current();

    UiSystem();
    ~UiSystem() override;

    void Run(World& world) override;
    // Brings every registered layout in step (what Run does).
    void SyncLayouts();
    GameObject* Raycast(Vector2 screenPoint) override;
    // The graphic that takes the pointer at a screen point, or nullptr.
    Graphic* GraphicAt(Vector2 screenPoint);

    // The enabled root canvases on active objects, back to front: world-space ones by sorting
    // layer and order, then screen-space ones by sorting order (ties: hierarchy order).
    std::vector<Canvas*> RootCanvases() const;
    // The same into a list the UI keeps, valid until the next call: the hover test and the draw
    // list run every frame and allocate no list.
    const std::vector<Canvas*>& ListRootCanvases();

    // Pixels the pointer must move from the press before a drag begins.
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float pixels) { dragThreshold = pixels; }
    bool IsDragging() const { return press.dragging; }

    void Register(RectTransform& rect);

    std::shared_ptr<const UiLayoutClock> LayoutClock() const { return clock; }
    // Every cached layout is computed again when next read.
    void InvalidateLayouts() { ++clock->epoch; }
    // The same for the current world's UI, if it has one.
    static void InvalidateCurrentLayouts();

    // The pointer hooks of a UI object (sent by its RectTransform).
    void PointerDown(GameObject& object);
    void PointerHeld(GameObject& object);
    void PointerUp(GameObject& object);
    void PointerUpAsButton(GameObject& object);

private:
    template <typename T>
    struct Target {
        Handle<Component> owner;
        T* handler = nullptr;
        T* Get() const { return owner.Get() ? handler : nullptr; }
        bool Is(const Component* component) const { return owner.Get() && owner.Get() == component; }
    };
    struct Press {
        Handle<GameObject> object;
        Target<UiPressHandler> down;
        Target<UiClickHandler> click;
        Target<UiDragHandler> drag;
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool active = false;
        bool released = false;
        bool dragging = false;
        bool clickCancelled = false;
    };

    template <typename T>
    static Target<T> FindTarget(GameObject& object);
    bool IsCurrentPress(GameObject& object) const;
    void FollowPointer(Vector2 position);
    void EndPress();
    UiPointerEvent EventAt(Vector2 position, Vector2 delta = {}) const;
    void RootCanvases(std::vector<Canvas*>& canvases, std::vector<Canvas*>& screenSpace) const;

    HandleList<RectTransform> rects;
    std::shared_ptr<UiLayoutClock> clock = std::make_shared<UiLayoutClock>();
    std::vector<Canvas*> listedCanvases;
    std::vector<Canvas*> listedScreenSpace;
    Press press;
    float dragThreshold = DefaultDragThreshold;
    Subscription raycasterSubscription;
};

}  // namespace Engine
