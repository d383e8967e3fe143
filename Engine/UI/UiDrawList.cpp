/*
 * Turns the current world's UI into flat lists of images and texts for a renderer. For each root
 * canvas, in the order UiSystem lists them, it walks the graphics and resolves corners, colour,
 * scale and clipping into one item each. Items hold plain pointers to the graphics, so a list must
 * be used before any of those is freed.
 */
#include "Engine/UI/UiDrawList.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The smallest upright rectangle around the corners: a square of side 10 turned by 45 degrees
// gives one about 14.1 wide.
Rect Bounds2D(const std::array<Vector3, 4>& corners) {
    Vector2 min(corners[0]);
    Vector2 max(corners[0]);
    for (const Vector3& corner : corners) {
        min = Vector2::Min(min, Vector2(corner));
        max = Vector2::Max(max, Vector2(corner));
    }
    return Rect::MinMax(min.x, min.y, max.x, max.y);
}

// Rectangles that don't meet give an empty one, not a negative size: x ranges 0 to 10 and 20 to 30
// give 20 to 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    return Rect::MinMax(xMin, yMin, std::max(xMin, std::min(a.XMax(), b.XMax())), std::max(yMin, std::min(a.YMax(), b.YMax())));
}

UiDrawItem MakeItem(Graphic& graphic, const GraphicContext& context) {
    UiDrawItem item;
    item.graphic = &graphic;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        item.kind = UiDrawItem::Kind::Image;
        item.image = image;
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        item.kind = UiDrawItem::Kind::Text;
        item.text = text;
    }
    const RectTransform& rect = graphic.GetRectTransform();
    item.corners = rect.WorldCorners();
    item.color = graphic.GetColor() * Selectable::TintOf(graphic);
    item.color.a *= context.alpha;
    // A mirrored element has a negative scale; its size is still positive.
    item.scale = std::fabs(rect.GetTransform().LossyScale().y);
    for (const RectTransform* mask : *context.masks) {
        const Rect area = Bounds2D(mask->WorldCorners());
        // The first mask sets the area, since the default clipRect is no real limit; later ones
        // can only narrow it.
        item.clipRect = item.clipped ? Intersect(item.clipRect, area) : area;
        item.clipped = true;
    }
    return item;
}

}  // namespace

void CollectUiDrawList(std::vector<UiCanvasDraw>& canvases) {
    const std::vector<Canvas*>& roots = UiSystem::Current().ListRootCanvases();
    // Entries kept from the last call have each field set again below, and clearing their items
    // keeps the buffers.
    canvases.resize(roots.size());
    for (size_t i = 0; i < roots.size(); ++i) {
        const Canvas* canvas = roots[i];
        UiCanvasDraw& draw = canvases[i];
        draw.canvas = canvas;
        draw.screenSpace = canvas->IsScreenSpace();
        draw.sortingLayerValue = canvas->SortingLayerValue();
        draw.sortingOrder = canvas->SortingOrder();
        draw.items.clear();
        canvas->ForEachGraphic([&draw](Graphic& graphic, const GraphicContext& context) {
            // Other kinds of graphic are left out here, so MakeItem's default kind never stands
            // for one of them.
            if (dynamic_cast<const Image*>(&graphic) || dynamic_cast<const Text*>(&graphic)) {
                draw.items.push_back(MakeItem(graphic, context));
            }
        });
    }
}

std::vector<UiCanvasDraw> CollectUiDrawList() {
    std::vector<UiCanvasDraw> canvases;
    CollectUiDrawList(canvases);
    return canvases;
}

}  // namespace Engine
