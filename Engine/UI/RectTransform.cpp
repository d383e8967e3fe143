#include "Engine/UI/RectTransform.h"

#include "Engine/Core/ChangeLog.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiParts.h"
#include "Engine/UI/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

// The screen size, read through the clock without a lookup while the UI has one.
void ScreenSizeOf(const UiLayoutClock* clock, int& width, int& height) {
    if (clock && clock->screen) {
        width = clock->screen->width;
        height = clock->screen->height;
    } else {
        width = Screen::Width();
        height = Screen::Height();
    }
}

// The world's count of re-parents, 0 once the UI is gone (the epoch has moved on then too).
uint64_t ReparentsOf(const UiLayoutClock* clock) { return clock && clock->changes ? clock->changes->ReparentCount() : 0; }

void SyncTree(const GameObject& object) {
    if (const auto* rect = object.GetComponent<RectTransform>()) rect->Sync();
    const Transform& transform = object.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) SyncTree(transform.GetChild(i).GetGameObject());
}

}  // namespace

RectTransform::RectTransform() = default;

RectTransform::~RectTransform() = default;

RectTransform& RectTransform::Require(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

// ---------------------------------------------------------------- fields

void RectTransform::SetAnchorMin(Vector2 value) {
    ChangeLayout([&] { anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    ChangeLayout([&] { anchorMax = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeLayout([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

Vector2 RectTransform::Pivot() const {
    Refresh();
    return cache.pivot;
}

void RectTransform::SetPivot(Vector2 value) {
    ChangeLayout([&] { pivot = value; });
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Sync();
    anchoredPosition = value;
    Sync();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    ChangeLayout([&] { sizeDelta = value; });
}

// Children are placed relative to this element's size and pivot. Each element remembers the
// layout it last wrote, so a move of a Transform made under the old layout is still read as
// one; placing the subtree again at once keeps Transforms read directly in step.
template <typename Change>
void RectTransform::ChangeLayout(Change change) {
    Sync();
    change();
    SyncSubtree();
}

// ---------------------------------------------------------------- size

Vector2 RectTransform::Size() const {
    Refresh();
    return cache.size;
}

void RectTransform::SetSize(Vector2 size) {
    ChangeLayout([&] {
        const RectTransform* parent = ParentRect();
        const Vector2 parentSize = parent ? parent->Size() : Vector2();
        sizeDelta = size - Vector2::Scale(parentSize, anchorMax - anchorMin);
    });
}

void RectTransform::SetWidth(float width) { SetSize({width, Size().y}); }

void RectTransform::SetHeight(float height) { SetSize({Size().x, height}); }

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    const Vector2 p = Pivot();
    return {-p.x * size.x, -p.y * size.y, size.x, size.y};
}

// ---------------------------------------------------------------- geometry

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    SyncChain();
    WorldVersion();
    return placement.corners;
}

uint64_t RectTransform::WorldVersion() const {
    const Transform& transform = GetTransform();
    const GameObject* parentObject = GetGameObject().Parent();
    bool cacheable = true;
    uint64_t parentVersion = 0;
    // A screen-space root canvas is placed from the screen alone: once in step, its own
    // Transform tells whatever lies above it.
    if (parentObject && !cache.driving) {
        const RectTransform* parent = cache.hasParent ? cache.parent.Get() : nullptr;
        if (parent && &parent->GetGameObject() == parentObject) {
            parentVersion = parent->WorldVersion();
        } else {
            cacheable = false;
        }
    }
    const Quaternion& rotation = transform.LocalRotation();
    const bool current = cacheable && placement.cacheable && placement.layoutVersion == version &&
                         placement.parentObject == parentObject && placement.parentVersion == parentVersion &&
                         Vector3::ExactlyEqual(placement.localPosition, transform.LocalPosition()) &&
                         Vector3::ExactlyEqual(placement.localScale, transform.LocalScale()) &&
                         Quaternion::ExactlyEqual(placement.localRotation, rotation);
    if (current) return worldVersion;
    const Rect r = LocalRect();
    placement = {cacheable,
                 version,
                 transform.LocalPosition(),
                 rotation,
                 transform.LocalScale(),
                 parentObject,
                 parentVersion,
                 {transform.TransformPoint({r.XMin(), r.YMin(), 0}), transform.TransformPoint({r.XMin(), r.YMax(), 0}),
                  transform.TransformPoint({r.XMax(), r.YMax(), 0}), transform.TransformPoint({r.XMax(), r.YMin(), 0})}};
    return ++worldVersion;
}

Rect RectTransform::ScreenRect() const {
    const std::array<Vector3, 4> corners = WorldCorners();
    const bool screenSpace = InScreenSpace();
    const Camera* camera = screenSpace ? nullptr : Camera::Main();
    if (!screenSpace && !camera) return {};
    Vector2 min(INFINITY, INFINITY);
    Vector2 max(-INFINITY, -INFINITY);
    for (const Vector3& corner : corners) {
        const Vector2 point = screenSpace ? Vector2(corner) : Vector2(camera->WorldToScreenPoint(corner));
        min = Vector2::Min(min, point);
        max = Vector2::Max(max, point);
    }
    return Rect::MinMax(min.x, min.y, max.x, max.y);
}

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const {
    SyncChain();
    // The pointer's ray: along +z through the pixel on a screen-space canvas, along the main
    // camera's view otherwise; it meets the element's plane.
    Vector3 origin(screenPoint.x, screenPoint.y, 0);
    Vector3 direction = Vector3::Forward();
    if (!InScreenSpace()) {
        const Camera* camera = Camera::Main();
        if (!camera) return false;
        origin = camera->ScreenToWorldPoint(origin);
        direction = camera->GetTransform().Forward();
    }
    const Transform& transform = GetTransform();
    const Vector3 normal = transform.Forward();
    const float facing = Vector3::Dot(direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;
    const float distance = Vector3::Dot(transform.Position() - origin, normal) / facing;
    const Vector3 point = transform.InverseTransformPoint(origin + direction * distance);
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    local = Vector2(point);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocal(screenPoint, local) && LocalRect().Contains(local);
}

// ---------------------------------------------------------------- hierarchy

RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* outermost = nullptr;
    for (const GameObject* object = &GetGameObject(); object; object = object->Parent()) {
        if (auto* canvas = object->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

Canvas* RectTransform::DrivingCanvas() const {
    Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsScreenSpace() && canvas->IsRootCanvas() ? canvas : nullptr;
}

Vector2 RectTransform::AnchorOffset(const RectTransform& parent) const {
    const Vector2 anchorPoint = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return Vector2::Scale(parent.cache.size, anchorPoint - parent.cache.pivot);
}

bool RectTransform::InScreenSpace() const {
    Refresh();
    return cache.screenSpace;
}

const UiParts& RectTransform::Parts() const {
    if (!parts) parts = std::make_unique<UiParts>();
    parts->Refresh(GetGameObject());
    return *parts;
}

// ---------------------------------------------------------------- the cached layout

void RectTransform::Refresh() const {
    if (!clock && !GetGameObject().IsTemplateObject()) clock = UiSystem::Current().LayoutClock();
    bool stale = !clock || cache.epoch != clock->epoch || cache.reparents != ReparentsOf(clock.get()) ||
                 cache.parentObject != GetGameObject().Parent() ||
                 !Vector2::ExactlyEqual(cache.anchorMin, anchorMin) || !Vector2::ExactlyEqual(cache.anchorMax, anchorMax) ||
                 !Vector2::ExactlyEqual(cache.pivotField, pivot) || !Vector2::ExactlyEqual(cache.sizeDelta, sizeDelta);
    if (!stale && cache.driving) {
        int width = 0;
        int height = 0;
        ScreenSizeOf(clock.get(), width, height);
        stale = width != cache.screenWidth || height != cache.screenHeight;
    } else if (!stale && cache.hasParent) {
        const RectTransform* parent = cache.parent.Get();
        if (parent) parent->Refresh();
        stale = !parent || parent->version != cache.parentVersion;
    }
    if (stale) Recompute();
}

void RectTransform::Recompute() const {
    cache.epoch = clock ? clock->epoch : 0;
    cache.reparents = ReparentsOf(clock.get());
    cache.parentObject = GetGameObject().Parent();
    cache.anchorMin = anchorMin;
    cache.anchorMax = anchorMax;
    cache.pivotField = pivot;
    cache.sizeDelta = sizeDelta;
    const Canvas* rootCanvas = RootCanvas();
    cache.screenSpace = rootCanvas && rootCanvas->IsScreenSpace();
    if (const Canvas* canvas = DrivingCanvas()) {
        // The canvas covers the screen, one canvas unit being `scale` pixels.
        ScreenSizeOf(clock.get(), cache.screenWidth, cache.screenHeight);
        const float scale = canvas->ScaleFactor();
        cache.scale = scale;
        cache.driving = true;
        cache.parent.Reset();
        cache.hasParent = false;
        cache.size = {static_cast<float>(cache.screenWidth) / scale, static_cast<float>(cache.screenHeight) / scale};
        cache.pivot = {0.5f, 0.5f};
        cache.offset = Vector2();
    } else {
        RectTransform* parent = ParentRect();
        if (parent) parent->Refresh();
        cache.driving = false;
        cache.parent.Reset(parent);
        cache.hasParent = parent != nullptr;
        cache.parentVersion = parent ? parent->version : 0;
        const Vector2 parentSize = parent ? parent->cache.size : Vector2();
        cache.size = Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
        cache.pivot = pivot;
        cache.offset = parent ? AnchorOffset(*parent) : Vector2();
    }
    ++version;
}

// ---------------------------------------------------------------- keeping the Transform in step

void RectTransform::Sync() const {
    Refresh();
    Place();
}

void RectTransform::Place() const {
    Transform& transform = GetTransform();
    if (cache.driving) {
        // The canvas's centre is the screen's centre; its scale makes one canvas unit `scale`
        // pixels of world space whatever the objects above it are scaled by.
        const float scale = cache.scale;
        Vector3 parentScale(1, 1, 1);
        if (const Transform* parent = transform.Parent()) parentScale = parent->LossyScale();
        const auto divide = [scale](float by) { return by != 0 ? scale / by : scale; };
        const Vector3 position(static_cast<float>(cache.screenWidth) / 2, static_cast<float>(cache.screenHeight) / 2, 0);
        const Vector3 localScale(divide(parentScale.x), divide(parentScale.y), divide(parentScale.z));
        if (!Vector3::ExactlyEqual(transform.Position(), position)) transform.SetPosition(position);
        if (!Quaternion::ExactlyEqual(transform.Rotation(), Quaternion::Identity())) transform.SetRotation(Quaternion::Identity());
        if (!Vector3::ExactlyEqual(transform.LocalScale(), localScale)) transform.SetLocalScale(localScale);
        synced = true;
        syncedLocal = Vector2(transform.LocalPosition());
        syncedOffset = Vector2();
        if (syncedParent.Get()) syncedParent.Reset();
        return;
    }

    RectTransform* parent = cache.parent.Get();
    const Vector2 offset = cache.offset;
    const Vector3 local = transform.LocalPosition();
    const Vector2 localXY(local);
    if (!synced) {
        // First layout: the authored anchored position places a child; a rectangle without a
        // parent rectangle (a world-space canvas) stays where its Transform is.
        if (!parent) anchoredPosition = localXY;
    } else if (syncedParent.Get() != parent) {
        // Moved to another parent: it stays where the move put it.
        anchoredPosition = localXY - offset;
    } else if (!Vector2::ExactlyEqual(localXY, syncedLocal)) {
        // The Transform was moved under the layout last written.
        anchoredPosition = localXY - syncedOffset;
    }
    const Vector2 target = anchoredPosition + offset;
    if (!Vector2::ExactlyEqual(target, localXY)) transform.SetLocalPosition({target.x, target.y, local.z});
    synced = true;
    syncedLocal = target;
    syncedOffset = offset;
    if (syncedParent.Get() != parent) syncedParent.Reset(parent);
}

void RectTransform::SyncChain() const {
    Refresh();
    PlaceChain();
}

// Outermost first; UI trees are shallow, so the recursion stays short (and allocates nothing).
// Refresh brought the layouts of the parent rectangles up to date; a screen-space root canvas
// does not lay out from a rectangle above it, which is brought in step on its own.
void RectTransform::PlaceChain() const {
    if (!cache.driving) {
        if (const RectTransform* parent = cache.parent.Get()) parent->PlaceChain();
    } else if (const RectTransform* parent = ParentRect()) {
        parent->SyncChain();
    }
    Place();
}

void RectTransform::SyncSubtree() const { SyncTree(GetGameObject()); }

// ---------------------------------------------------------------- steps

// A loaded scene or a copy is whole before its first creation step, so laying out the subtree
// here gives its inactive parts their first layout too: code may then move them by their
// Transform before they are ever shown.
void RectTransform::OnCreate() {
    UiSystem& ui = UiSystem::Current();
    ui.Register(*this);
    // Elements below may have been laid out without this rectangle above them.
    ui.InvalidateLayouts();
    SyncChain();
    SyncSubtree();
}

void RectTransform::OnDestroy() { UiSystem::InvalidateCurrentLayouts(); }

// Only the object's first RectTransform passes the press on, so that it is handled once.
void RectTransform::OnPointerDown() {
    if (GetComponent<RectTransform>() == this) UiSystem::Current().PointerDown(GetGameObject());
}

void RectTransform::OnPointerHeld() {
    if (GetComponent<RectTransform>() == this) UiSystem::Current().PointerHeld(GetGameObject());
}

void RectTransform::OnPointerUp() {
    if (GetComponent<RectTransform>() == this) UiSystem::Current().PointerUp(GetGameObject());
}

void RectTransform::OnPointerUpAsButton() {
    if (GetComponent<RectTransform>() == this) UiSystem::Current().PointerUpAsButton(GetGameObject());
}

void RectTransform::RegisterType(TypeRegistry& registry) {
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace Engine
