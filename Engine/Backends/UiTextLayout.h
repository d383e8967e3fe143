#pragma once

#include "Engine/Backends/FontLibrary.h"
#include "Engine/Core/Vector.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextLayout.h"

#include <optional>
#include <string>

namespace Engine {

struct UiDrawItem;

// A piece of text to lay out and draw, in pixels: the texture is cached under all of these.
struct TextRequest {
    std::string font;
    int pixelSize = 16;
    std::string text;
    // The box the text is to fit; a width of 0 breaks lines only at '\n', a height of 0 never shrinks.
    int boxWidth = 0;
    int boxHeight = 0;
    // How far it may shrink to fit (see TextShrink).
    int smallestPixelSize = 16;
    LineAlignment alignment = LineAlignment::Left;
};

// Where a text's block of lines sits in its box: its line alignment and the fraction of the spare
// room left of it (0 left, 0.5 centre, 1 right) and below it (0 bottom, 0.5 middle, 1 top).
struct TextPlacement {
    LineAlignment lines = LineAlignment::Left;
    float horizontal = 0;
    float vertical = 1;
};

// Logged once for each text that spills over its box even at its smallest size: {0} the object's
// path, {1} its scene.
inline constexpr const char* TextDoesNotFitWarning =
    "The text of {0} in the scene {1} does not fit its box even at its smallest size; it spills over.";

TextPlacement PlacementOf(TextAlignment alignment);

// How a UI text of the draw list is laid out on a screen `screenHeight` pixels high, where its
// canvas's space has `pixelsPerUnit` pixels per unit (1 for a screen-space canvas). Nothing for an
// empty text or a box of no size. The window draws it so and the screen check checks it so.
std::optional<TextRequest> TextRequestFor(const UiDrawItem& item, float pixelsPerUnit, int screenHeight);

// The bottom-left corner of the block of a text item's lines, in its canvas's space: the block
// sits in the item's rectangle by the text's alignment and may spill over its sides.
Vector3 BlockOrigin(const UiDrawItem& item, const TextLayout& layout, float pixelsPerUnit);

// The request's text in its box by the shared rules (LayOutText), measured with its font.
TextLayout LayOut(FontLibrary& fonts, const TextRequest& request);

}  // namespace Engine
