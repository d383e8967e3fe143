/*
 * Turns a UI text item into a pixel-sized request for laying out its lines, and places the
 * finished block back in the item's rectangle. TextRequestFor goes from canvas units to pixels and
 * BlockOrigin from the layout's pixels back to units, so both need the same pixelsPerUnit. Both
 * measure the rectangle from corner 0, with corner 3 across from it and corner 1 above it.
 */
#include "Engine/Backends/UiTextLayout.h"

#include "Engine/UI/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float Length(const Vector3& v) { return std::sqrt(Vector3::Dot(v, v)); }

}  // namespace

TextPlacement PlacementOf(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::TopLeft: return {LineAlignment::Left, 0, 1};
        case TextAlignment::TopCenter: return {LineAlignment::Center, 0.5f, 1};
        case TextAlignment::TopRight: return {LineAlignment::Right, 1, 1};
        case TextAlignment::MiddleLeft: return {LineAlignment::Left, 0, 0.5f};
        case TextAlignment::MiddleCenter: return {LineAlignment::Center, 0.5f, 0.5f};
        case TextAlignment::MiddleRight: return {LineAlignment::Right, 1, 0.5f};
        case TextAlignment::BottomLeft: return {LineAlignment::Left, 0, 0};
        case TextAlignment::BottomCenter: return {LineAlignment::Center, 0.5f, 0};
        case TextAlignment::BottomRight: return {LineAlignment::Right, 1, 0};
    }
    // A value outside the nine cases sits top left.
    return {LineAlignment::Left, 0, 1};
}

std::optional<TextRequest> TextRequestFor(const UiDrawItem& item, float pixelsPerUnit, int screenHeight) {
    if (!item.text || item.text->GetText().empty() || pixelsPerUnit <= 0) return std::nullopt;
    // Edge lengths, not coordinate differences, so a rotated rectangle gives the same box.
    const float width = Length(item.corners[3] - item.corners[0]);
    const float height = Length(item.corners[1] - item.corners[0]);
    if (width <= 0 || height <= 0) return std::nullopt;
    TextRequest request;
    request.font = item.text->Font();
    // Font size 24 at scale 1 and 1.5 pixels per unit gives 36; a result that rounds to 0 is
    // refused below.
    request.pixelSize = static_cast<int>(std::lround(item.text->FontSize() * item.scale * pixelsPerUnit));
    if (request.pixelSize < 1) return std::nullopt;
    request.text = item.text->GetText();
    // Rounded down so the box never exceeds the real one, but kept at 1 or more, because 0 would
    // turn off wrapping or shrinking.
    request.boxWidth = std::max(1, static_cast<int>(std::floor(width * pixelsPerUnit)));
    request.boxHeight = std::max(1, static_cast<int>(std::floor(height * pixelsPerUnit)));
    request.smallestPixelSize = TextShrink::SmallestPixelSize(request.pixelSize, screenHeight);
    request.alignment = PlacementOf(item.text->Alignment()).lines;
    return request;
}

Vector3 BlockOrigin(const UiDrawItem& item, const TextLayout& layout, float pixelsPerUnit) {
    const Vector3 across = item.corners[3] - item.corners[0];
    const Vector3 upward = item.corners[1] - item.corners[0];
    const float width = Length(across);
    const float height = Length(upward);
    if (width <= 0 || height <= 0 || pixelsPerUnit <= 0) return item.corners[0];
    const TextPlacement placement = PlacementOf(item.text ? item.text->Alignment() : TextAlignment::TopLeft);
    // A 100 pixel block at 2 pixels per unit is 50 units wide; centred in 200 units it starts at
    // 75. A block wider than the box gives a negative offset and spills over.
    const float x = (width - static_cast<float>(layout.width) / pixelsPerUnit) * placement.horizontal;
    const float y = (height - static_cast<float>(layout.height) / pixelsPerUnit) * placement.vertical;
    return item.corners[0] + across * (x / width) + upward * (y / height);
}

TextLayout LayOut(FontLibrary& fonts, const TextRequest& request) {
    FontMeasure measure(fonts, request.font);
    return LayOutText(request.text, request.pixelSize, request.smallestPixelSize, request.boxWidth, request.boxHeight, measure);
}

}  // namespace Engine
