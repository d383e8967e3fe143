/*
 * Keeps a world's UI layouts in step and turns pointer input into calls on UI handlers. Canvases
 * are listed back to front, and hit testing walks that list from its end to find the graphic that
 * takes a press. A press then lives in one shared record: PointerDown fills it, PointerHeld moves
 * it, PointerUp releases it and PointerUpAsButton delivers the click and clears it. Hooks for an
 * object other than the pressed one are ignored. Handlers run user code that may free components,
 * so targets are checked through handles before use.
 */
#include "Engine/UI/UiSystem.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {

UiSystem& UiSystem::Current() { return World::Current().System<UiSystem>(); }

UiSystem::UiSystem() {
    raycasterSubscription = InputSystem::Current().AddRaycaster(*this, RaycasterOrder);
    clock->screen = &World::Current().System<detail::ScreenSize>();
    clock->changes = &World::Current().Changes();
}

// Elements may outlive the world's screen; they read it through the clock no more.
UiSystem::~UiSystem() {
    // The clock is shared with its readers and can outlive this system, so its pointers are
    // cleared; the new epoch makes layouts cached under the old one stale.
    clock->screen = nullptr;
    clock->changes = nullptr;
    ++clock->epoch;
}

void UiSystem::InvalidateCurrentLayouts() {
    // Looks the system up without asking for it to be made: with no UI there is no layout to
    // invalidate.
    if (UiSystem* ui = World::Current().FindSystem<UiSystem>()) ui->InvalidateLayouts();
}

void UiSystem::Register(RectTransform& rect) { rects.Add(rect); }

// The screen may have changed size since the last frame, and code may have moved elements:
// bring every layout in step before the pointer is tested against it (an element whose inputs
// did not change only compares them).
void UiSystem::Run(World&) { SyncLayouts(); }

void UiSystem::SyncLayouts() {
    rects.ForEach([](const RectTransform& rect) { rect.Sync(); });
}

// ---------------------------------------------------------------- hit testing

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> canvases;
    std::vector<Canvas*> screenSpace;
    RootCanvases(canvases, screenSpace);
    return canvases;
}

// Overwrites the same two member lists on each call, so a caller walking the result must not cause
// another call, for instance through GraphicAt.
const std::vector<Canvas*>& UiSystem::ListRootCanvases() {
    RootCanvases(listedCanvases, listedScreenSpace);
    return listedCanvases;
}

namespace {

// A stable insertion sort: the lists are a handful of canvases, and it needs no buffer.
template <typename Before>
void SortStable(std::vector<Canvas*>& canvases, Before before) {
    for (size_t i = 1; i < canvases.size(); ++i) {
        Canvas* moving = canvases[i];
        size_t at = i;
        // Stops at the first canvas that the moving one doesn't strictly precede, so equal
        // canvases keep their order. `before` must therefore be false for equals.
        for (; at > 0 && before(moving, canvases[at - 1]); --at) canvases[at] = canvases[at - 1];
        canvases[at] = moving;
    }
}

}  // namespace

void UiSystem::RootCanvases(std::vector<Canvas*>& canvases, std::vector<Canvas*>& screenSpace) const {
    // The result is built in place: `canvases` first holds just the world-space ones, so the two
    // arguments must be different vectors.
    std::vector<Canvas*>& worldSpace = canvases;
    worldSpace.clear();
    screenSpace.clear();
    World::Current().ForEachObject(
        [&worldSpace, &screenSpace](GameObject& object) {
            // An object holds one canvas (it has one rectangle).
            Canvas* canvas = object.GetComponent<Canvas>();
            if (!canvas || !canvas->Enabled() || !canvas->IsRootCanvas()) return;
            (canvas->IsScreenSpace() ? screenSpace : worldSpace).push_back(canvas);
        },
        false);
    SortStable(worldSpace, [](const Canvas* a, const Canvas* b) {
        if (a->SortingLayerValue() != b->SortingLayerValue()) return a->SortingLayerValue() < b->SortingLayerValue();
        return a->SortingOrder() < b->SortingOrder();
    });
    SortStable(screenSpace, [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    // Appended after sorting, so a screen-space canvas is in front of the world-space ones
    // whatever their sorting layers.
    worldSpace.insert(worldSpace.end(), screenSpace.begin(), screenSpace.end());
}

Graphic* UiSystem::GraphicAt(Vector2 screenPoint) {
    const std::vector<Canvas*>& canvases = ListRootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        // The last hit in draw order is the front-most.
        Graphic* hit = nullptr;
        (*it)->ForEachGraphic([&](Graphic& graphic, const GraphicContext& context) {
            if (!graphic.RaycastTarget() || !context.blocksRaycasts) return;
            if (!graphic.GetRectTransform().ContainsScreenPoint(screenPoint)) return;
            for (const RectTransform* mask : *context.masks) {
                if (!mask->ContainsScreenPoint(screenPoint)) return;
            }
            // No early exit: a later graphic that also passes replaces this one.
            hit = &graphic;
        });
        if (hit) return hit;
    }
    return nullptr;
}

GameObject* UiSystem::Raycast(Vector2 screenPoint) {
    Graphic* graphic = GraphicAt(screenPoint);
    return graphic ? &graphic->GetGameObject() : nullptr;
}

// ---------------------------------------------------------------- presses

template <typename T>
UiSystem::Target<T> UiSystem::FindTarget(GameObject& object) {
    // Searches upwards from the object itself. On one object the first matching component in
    // component order wins, and inactive or disabled ones are passed over. The owner's handle is
    // kept beside the handler pointer because the interface pointer alone can't tell that its
    // component is gone.
    for (GameObject* at = &object; at; at = at->Parent()) {
        for (Component* component : at->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<T*>(component)) return {Handle<Component>(component), handler};
        }
    }
    return {};
}

bool UiSystem::IsCurrentPress(GameObject& object) const { return press.active && press.object.Get() == &object; }

UiPointerEvent UiSystem::EventAt(Vector2 position, Vector2 delta) const { return {position, press.pressPosition, delta}; }

void UiSystem::PointerDown(GameObject& object) {
    // A press still open gets its end events before the record is overwritten.
    EndPress();
    press.active = true;
    press.object.Reset(&object);
    // All three targets are found before any handler runs, so what OnUiPointerDown changes in the
    // hierarchy can't alter them.
    press.down = FindTarget<UiPressHandler>(object);
    press.click = FindTarget<UiClickHandler>(object);
    press.drag = FindTarget<UiDragHandler>(object);
    press.pressPosition = InputSystem::Current().PressPosition();
    press.lastPosition = press.pressPosition;
    if (UiPressHandler* down = press.down.Get()) down->OnUiPointerDown(EventAt(press.pressPosition));
}

void UiSystem::PointerHeld(GameObject& object) {
    if (!IsCurrentPress(object) || press.released) return;
    FollowPointer(InputSystem::Current().PointerPosition());
}

void UiSystem::FollowPointer(Vector2 position) {
    UiDragHandler* drag = press.drag.Get();
    if (!drag) return;
    if (!press.dragging) {
        // With the default threshold of 10, a press at (100, 100) starts dragging at (106, 108),
        // exactly 10 away. An immediate handler needs just some movement.
        const bool moved = drag->DragsImmediately() ? !Vector2::ExactlyEqual(position, press.pressPosition)
                                                    : Vector2::Distance(position, press.pressPosition) >= dragThreshold;
        if (!moved) return;
        // From now on the press belongs to the drag: another handler's tap is cancelled and its
        // press ends.
        press.dragging = true;
        const Component* dragOwner = press.drag.owner.Get();
        if (!press.click.Is(dragOwner)) press.clickCancelled = true;
        if (!press.down.Is(dragOwner)) {
            if (UiPressHandler* down = press.down.Get()) down->OnUiPointerUp(EventAt(position));
            // Emptied so that PointerUp or EndPress doesn't send this handler a second release.
            press.down = {};
        }
        drag->OnUiBeginDrag(EventAt(position));
    }
    // lastPosition is still the press position when a drag has just begun, so the first step
    // carries the whole way from the press: (6, 8) in the example above.
    if (Vector2::ExactlyEqual(position, press.lastPosition)) return;
    const Vector2 delta = position - press.lastPosition;
    press.lastPosition = position;
    // Fetched again, as OnUiBeginDrag may have freed the component.
    if (UiDragHandler* live = press.drag.Get()) live->OnUiDrag(EventAt(position, delta));
}

void UiSystem::PointerUp(GameObject& object) {
    if (!IsCurrentPress(object) || press.released) return;
    const Vector2 position = InputSystem::Current().PointerPosition();
    // The last move may come with the release in one frame.
    FollowPointer(position);
    // Set before the handlers run, so an EndPress reached from one of them sends nothing twice.
    // The press stays active for PointerUpAsButton, which must come after.
    press.released = true;
    if (press.dragging) {
        press.dragging = false;
        if (UiDragHandler* drag = press.drag.Get()) drag->OnUiEndDrag(EventAt(position));
    }
    if (UiPressHandler* down = press.down.Get()) down->OnUiPointerUp(EventAt(position));
}

void UiSystem::PointerUpAsButton(GameObject& object) {
    if (!IsCurrentPress(object) || !press.released) return;
    // Built before the reset, because EventAt reads the press position from the record.
    const UiPointerEvent event = EventAt(InputSystem::Current().PointerPosition());
    const Target<UiClickHandler> click = press.click;
    const bool cancelled = press.clickCancelled;
    // Cleared before the click runs, so a handler that starts a new press doesn't have it wiped
    // afterwards.
    press = Press{};
    if (UiClickHandler* handler = click.Get(); handler && !cancelled) handler->OnUiClick(event);
}

// A press whose object went away (or was never released through it) ends quietly.
void UiSystem::EndPress() {
    if (press.active && !press.released) {
        // Uses the last position followed, since the pointer may already be at the next press.
        const UiPointerEvent event = EventAt(press.lastPosition);
        if (press.dragging) {
            if (UiDragHandler* drag = press.drag.Get()) drag->OnUiEndDrag(event);
        }
        if (UiPressHandler* down = press.down.Get()) down->OnUiPointerUp(event);
    }
    press = Press{};
}

}  // namespace Engine
