#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector.h"

#include <array>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class Image;
class Text;

// One graphic to draw, in the space of its canvas: screen pixels (origin bottom left) for a
// screen-space canvas, world units for a world-space one.
struct UiDrawItem {
    enum class Kind { Image, Text };

    Kind kind = Kind::Image;
    const Graphic* graphic = nullptr;
    // Set for its kind: the image's sprite (none: a plain rectangle of the colour), or the
    // text's string, font, size and alignment.
    const Image* image = nullptr;
    const Text* text = nullptr;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> corners;
    // The graphic's colour times its control's tint and the alpha of the canvas groups above.
    Color color;
    // Units of this space per canvas unit along the graphic's vertical axis (font sizes are in
    // canvas units: a text of size 32 on a canvas scaled by 0.5 is 16 pixels high).
    float scale = 1;
    // The intersection of the rectangle masks above, as an axis-aligned rectangle of this space.
    bool clipped = false;
    Rect clipRect;
};

// One canvas's graphics in draw order.
struct UiCanvasDraw {
    const Canvas* canvas = nullptr;
    bool screenSpace = true;
    // For world-space canvases, their place among the world's renderers.
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    std::vector<UiDrawItem> items;
};

// What the window backend draws of the current world's UI: the root canvases back to front
// (see UiSystem::RootCanvases); screen-space ones go over the world. Each graphic's rectangle is
// read from its cached layout (brought in step only where an input changed).
std::vector<UiCanvasDraw> CollectUiDrawList();
// The same into a list kept by the caller, whose buffers are reused.
void CollectUiDrawList(std::vector<UiCanvasDraw>& canvases);

}  // namespace Engine
