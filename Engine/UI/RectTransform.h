#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Engine {

class Canvas;
class TypeRegistry;
struct UiLayoutClock;
struct UiParts;

// The rectangle of a UI element, laid out in its parent's rectangle. The anchors are fractions
// of the parent rectangle; the element's size is the anchors' span of the parent plus
// `sizeDelta`, and its pivot (a fraction of its own rectangle) stands `anchoredPosition` away
// from the anchor point (the anchors interpolated by the pivot). Units are the canvas's.
//
// The object's Transform stays the one placement the rest of the engine reads: its local
// position is the pivot's position relative to the parent's pivot, kept in step with the
// anchors. A move of the Transform (a tween, code) is taken into `anchoredPosition`; a change of
// the parent's size (the screen, SetSize, anchors) moves the element so that its
// `anchoredPosition` holds. On a screen-space root canvas the Transform is driven so that world
// positions are screen pixels (origin bottom left). When a UI object is first laid out,
// `anchoredPosition` places it (an authored Transform position is replaced; z is kept): every
// element of a loaded scene or an instantiated copy is laid out when the first RectTransform
// above it is created, inactive ones included.
//
// The size, pivot and anchor offset are cached: they are computed again only when something they
// come from changed (this element's anchors, pivot or size, its parent's rectangle, its place in
// the hierarchy, the screen or a canvas), and so are the world corners (while the Transforms
// above are unchanged): a still UI costs a few comparisons per element.
//
// Scene-file fields: "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta".
class RectTransform : public Component {
public:
    RectTransform();
    ~RectTransform() override;

    // The RectTransform of the object, added when missing (UI elements need one).
    static RectTransform& Require(GameObject& object);

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    // A driven canvas reads (0.5, 0.5).
    Vector2 Pivot() const;
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);

    // The size in its own units.
    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Sets the size, keeping the anchors.
    void SetSize(Vector2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    // The rectangle in its own local space (the pivot at the origin).
    Rect LocalRect() const;
    // Bottom left, top left, top right, bottom right in world space (screen pixels on a
    // screen-space canvas).
    std::array<Vector3, 4> WorldCorners() const;
    // The smallest screen rectangle in pixels holding the element (world-space canvases go
    // through the main camera; an empty rectangle without one).
    Rect ScreenRect() const;
    // The point of its own local plane under a screen point; false when there is none (no main
    // camera for a world-space canvas, or a plane seen edge on).
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The RectTransform of the parent object, or nullptr.
    RectTransform* ParentRect() const;
    // The outermost canvas on this object or above, or nullptr.
    Canvas* RootCanvas() const;

    // Brings the Transform in step with the layout (see above). Queries do it themselves.
    void Sync() const;
    // This element and its ancestors, outermost first.
    void SyncChain() const;
    // This element and every descendant.
    void SyncSubtree() const;

    // The UI components of the object (see UiParts.h).
    const UiParts& Parts() const;

    // How many times the cached layout was computed (tests tell a still UI by it).
    uint64_t LayoutVersion() const { return version; }

    void OnCreate() override;
    void OnDestroy() override;
    // The UI's pointer handling hears about presses on UI objects through their RectTransform.
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;
    void OnPointerUpAsButton() override;

    static void RegisterType(TypeRegistry& registry);

private:
    // The screen-space root canvas on this object, whose Transform the screen drives.
    Canvas* DrivingCanvas() const;
    // Where the anchor point lies relative to the parent's pivot, in the parent's units.
    Vector2 AnchorOffset(const RectTransform& parent) const;
    template <typename Change>
    void ChangeLayout(Change change);
    // Brings the cached layout up to date: computes it again when an input changed.
    void Refresh() const;
    void Recompute() const;
    // Sync without Refresh, and along the parent rectangles.
    void Place() const;
    void PlaceChain() const;
    bool InScreenSpace() const;
    // Brings the cached world corners up to date (the layout in step) and returns how many times
    // they were computed.
    uint64_t WorldVersion() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    mutable Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // The layout last written to the Transform.
    mutable bool synced = false;
    mutable Vector2 syncedLocal;
    mutable Vector2 syncedOffset;
    mutable Handle<RectTransform> syncedParent;

    // The cached layout and what it was computed from.
    struct Cache {
        uint64_t epoch = 0;
        uint64_t reparents = 0;
        const GameObject* parentObject = nullptr;
        Handle<RectTransform> parent;
        bool hasParent = false;
        uint64_t parentVersion = 0;
        bool driving = false;
        bool screenSpace = false;
        int screenWidth = 0;
        int screenHeight = 0;
        float scale = 1;
        Vector2 anchorMin, anchorMax, pivotField, sizeDelta;
        Vector2 size, pivot, offset;
    };
    mutable Cache cache;
    mutable uint64_t version = 0;

    // The world corners and the placement they were computed from. They hold while this
    // Transform, the layout and the parent rectangle's placement are unchanged; under a parent
    // that is no rectangle (a world-space canvas on a world object) they are computed at every
    // call.
    struct Placement {
        bool cacheable = false;
        uint64_t layoutVersion = 0;
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale;
        const GameObject* parentObject = nullptr;
        uint64_t parentVersion = 0;
        std::array<Vector3, 4> corners;
    };
    mutable Placement placement;
    mutable uint64_t worldVersion = 0;
    mutable std::unique_ptr<UiParts> parts;
    mutable std::shared_ptr<const UiLayoutClock> clock;
};

}  // namespace Engine
