#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Graphic;
class RectTransform;
class TypeRegistry;

enum class CanvasRenderMode {
    // Drawn over the world; element positions are screen pixels.
    ScreenSpace,
    // A rectangle placed on a world object, seen through the main camera.
    WorldSpace,
};

// What lies above a graphic inside its canvas, as the draw list and the pointer read it.
struct GraphicContext {
    // The product of the alphas of the canvas groups above (and on) it.
    float alpha = 1;
    // False under a canvas group that lets the pointer through.
    bool blocksRaycasts = true;
    // The rectangle masks above it, outermost first.
    const std::vector<RectTransform*>* masks = nullptr;
};

// The root of a UI tree. A screen-space root canvas covers the screen: its rectangle is the
// screen size divided by its scale factor (from a CanvasScaler on the same object, else 1), so
// its children are laid out in canvas units while their world positions are screen pixels. A
// world-space canvas is an ordinary rectangle (its RectTransform's size) placed by its
// Transform; its graphics and components stay part of the world object's hierarchy. A canvas
// inside another canvas is laid out and drawn as part of the outer one.
//
// Screen-space canvases are drawn over the world, in increasing `sortingOrder` (ties: hierarchy
// order); world-space canvases sort among the world's renderers by "sortingLayerName" and
// "sortingOrder". Inside a canvas, graphics are drawn in hierarchy order (parents first,
// siblings in order), so a later sibling is drawn, and takes the pointer, in front.
//
// Scene-file fields: "renderMode" ("ScreenSpace", "WorldSpace"), "sortingLayerName",
// "sortingOrder".
class Canvas : public Component {
public:
    CanvasRenderMode RenderMode() const { return renderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    bool IsScreenSpace() const { return renderMode == CanvasRenderMode::ScreenSpace; }
    const std::string& SortingLayerName() const { return sortingLayerName; }
    int SortingLayerValue() const;
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // No canvas on any ancestor.
    bool IsRootCanvas() const;
    // Canvas units to screen pixels: the scaler's factor for a screen-space canvas, else 1.
    float ScaleFactor() const;
    RectTransform& GetRectTransform() const;
    // The canvas's rectangle in canvas units (its own local space).
    Rect GetRect() const;
    // The canvas on screen, in pixels.
    Rect PixelRect() const;

    // Every enabled graphic on an active object of this canvas's tree, in draw order.
    void ForEachGraphic(const std::function<void(Graphic&, const GraphicContext&)>& visit) const;

    void OnCreate() override;
    void OnDestroy() override;

    static void RegisterType(TypeRegistry& registry);

private:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // ForEachGraphic's list of the masks above the graphic it visits.
    mutable std::vector<RectTransform*> walkMasks;
    mutable bool walkingGraphics = false;
};

enum class CanvasScaleMode {
    // One canvas unit is `scaleFactor` pixels.
    ConstantPixelSize,
    // The canvas keeps the reference resolution's proportions of the screen, matching its width,
    // its height or a blend of both.
    ScaleWithScreenSize,
    // The whole reference resolution stays on the screen: the smaller of the width's and the
    // height's ratio, so that on a screen longer than the reference the height is matched.
    ScaleToFitScreen,
};

// Sets the scale factor of the screen-space canvas on its object. With ScaleWithScreenSize the
// factor is the screen width over the reference width when matching the width (0), the screen
// height over the reference height when matching the height (1), and their geometric blend in
// between; ScaleToFitScreen ignores the match. Scene-file fields: "scaleMode",
// "referenceResolution", "matchWidthOrHeight", "scaleFactor".
class CanvasScaler : public Component {
public:
    CanvasScaleMode ScaleMode() const { return scaleMode; }
    void SetScaleMode(CanvasScaleMode mode);
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value);
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value);
    void SetScaleFactor(float value);

    // Pixels per canvas unit on a screen of that size; 1 when the sizes give none (an empty
    // screen or reference).
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;

    // The canvas's layout follows the scaler.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void RegisterType(TypeRegistry& registry);

private:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;
};

}  // namespace Engine
