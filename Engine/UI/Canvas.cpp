/*
 * Walks the graphics below a canvas and computes the scale and pixel area that the canvas works
 * with. The walk goes down the object tree and hands each enabled graphic to a visitor, together
 * with the opacity, raycast blocking and masks gathered on the way. CanvasScaler derives a scale
 * from the screen size, which Canvas uses only in screen space. Setters and lifecycle methods of
 * both components invalidate the current layouts, since those depend on this state.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiParts.h"
#include "Engine/UI/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Goes depth first: an object's own graphics, then its children in order. The context is taken by
// value, so what a group changes reaches the objects below it but not its siblings. The mask list
// is shared by the whole walk and works as a stack. An inactive object ends its whole branch.
void VisitGraphics(GameObject& object, GraphicContext context, std::vector<RectTransform*>& masks,
                   const std::function<void(Graphic&, const GraphicContext&)>& visit) {
    if (!object.ActiveInHierarchy()) return;
    const UiParts* parts = UiPartsOf(object);
    ForEachUiPart<CanvasGroup>(object, parts, [&context](const CanvasGroup& group) {
        if (!group.Enabled()) return;
        // Opacity multiplies down the tree: a group at 0.5 inside another at 0.5 gives 0.25.
        // Raycast blocking, once turned off by a group, stays off for everything below.
        context.alpha *= group.Alpha();
        context.blocksRaycasts = context.blocksRaycasts && group.BlocksRaycasts();
    });
    // The first enabled mask of the object clips.
    bool maskSeen = false;
    bool masked = false;
    ForEachUiPart<RectMask>(object, parts, [&](const RectMask& mask) {
        if (maskSeen || !mask.Enabled()) return;
        // Set even when the object turns out to have no RectTransform; a second mask on it is then
        // not tried.
        maskSeen = true;
        if (auto* rect = object.GetComponent<RectTransform>()) {
            masks.push_back(rect);
            masked = true;
        }
    });
    // Points into the list that the walk keeps changing, so a visitor must copy the masks if it
    // needs them after its call.
    context.masks = &masks;
    ForEachUiPart<Graphic>(object, parts, [&](Graphic& graphic) {
        if (graphic.Enabled()) visit(graphic, context);
    });
    const Transform& transform = object.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) VisitGraphics(transform.GetChild(i).GetGameObject(), context, masks, visit);
    // Removes only what this object pushed, so the next sibling sees the masks of its ancestors
    // alone.
    if (masked) masks.pop_back();
}

}  // namespace

// ---------------------------------------------------------------- Canvas

int Canvas::SortingLayerValue() const { return SortingLayers::Value(sortingLayerName); }

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself. A disabled canvas further up
    // counts as well.
    for (const GameObject* object = GetGameObject().Parent(); object; object = object->Parent()) {
        if (object->GetComponent<Canvas>()) return false;
    }
    return true;
}

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ComputeScaleFactor(Screen::Width(), Screen::Height()) : 1;
}

RectTransform& Canvas::GetRectTransform() const { return RectTransform::Require(GetGameObject()); }

Rect Canvas::GetRect() const { return GetRectTransform().LocalRect(); }

Rect Canvas::PixelRect() const {
    // A nested screen space canvas does not cover the screen by itself, so it takes the area of
    // its own rectangle below.
    if (IsScreenSpace() && IsRootCanvas()) {
        return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    }
    return GetRectTransform().ScreenRect();
}

// The masks' list is kept between walks, so that the hover test allocates nothing; a walk begun
// inside another one (by a visitor) uses a list of its own.
void Canvas::ForEachGraphic(const std::function<void(Graphic&, const GraphicContext&)>& visit) const {
    if (walkingGraphics) {
        std::vector<RectTransform*> masks;
        VisitGraphics(GetGameObject(), GraphicContext{}, masks, visit);
        return;
    }
    walkingGraphics = true;
    walkMasks.clear();
    VisitGraphics(GetGameObject(), GraphicContext{}, walkMasks, visit);
    walkingGraphics = false;
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    renderMode = mode;
    UiSystem::InvalidateCurrentLayouts();
}

// A canvas changes how the elements on and below it are laid out.
void Canvas::OnCreate() {
    GetRectTransform();
    UiSystem::InvalidateCurrentLayouts();
}

void Canvas::OnDestroy() { UiSystem::InvalidateCurrentLayouts(); }

void Canvas::RegisterType(TypeRegistry& registry) {
    // The strings are the names under which the fields are registered, so a member can be renamed
    // in code as long as its string stays.
    registry.Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingLayerName", &Canvas::sortingLayerName)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

// ---------------------------------------------------------------- CanvasScaler

void CanvasScaler::SetScaleMode(CanvasScaleMode mode) {
    scaleMode = mode;
    UiSystem::InvalidateCurrentLayouts();
}

void CanvasScaler::SetReferenceResolution(Vector2 value) {
    referenceResolution = value;
    UiSystem::InvalidateCurrentLayouts();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    matchWidthOrHeight = value;
    UiSystem::InvalidateCurrentLayouts();
}

void CanvasScaler::SetScaleFactor(float value) {
    scaleFactor = value;
    UiSystem::InvalidateCurrentLayouts();
}

void CanvasScaler::OnCreate() { UiSystem::InvalidateCurrentLayouts(); }

// Enabling and disabling matter because a disabled scaler is ignored and the canvas falls back to
// a scale of 1.
void CanvasScaler::OnEnable() { UiSystem::InvalidateCurrentLayouts(); }

void CanvasScaler::OnDisable() { UiSystem::InvalidateCurrentLayouts(); }

void CanvasScaler::OnDestroy() { UiSystem::InvalidateCurrentLayouts(); }

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // Guards the divisions and logarithms below, which need positive sizes; without a usable
    // screen or reference size the scale is 1.
    if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    if (scaleMode == CanvasScaleMode::ScaleToFitScreen) {
        // The smaller ratio lets the whole reference area fit: a 1600 x 900 screen with an 800 x
        // 600 reference gives min(2, 1.5) = 1.5.
        return std::min(static_cast<float>(screenWidth) / referenceResolution.x, static_cast<float>(screenHeight) / referenceResolution.y);
    }
    // Blending in log space keeps a 50/50 match symmetric: doubling the width and halving the
    // height leaves the scale unchanged.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A match of 0 follows the width alone and 1 the height alone. With a width ratio of 4, a
    // height ratio of 1 and a match of 0.5, the logarithms 2 and 0 blend to 1, which gives a scale
    // of 2, where a plain average would give 2.5.
    const float widthLog = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    const float heightLog = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    return std::exp2(widthLog + (heightLog - widthLog) * match);
}

void CanvasScaler::RegisterType(TypeRegistry& registry) {
    registry.Register<CanvasScaler>("CanvasScaler")
        .Field("scaleMode", &CanvasScaler::scaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
}

}  // namespace Engine
