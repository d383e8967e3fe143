#pragma once

#include <cstddef>

#include "Engine/Backends/SpriteBatch.h"

namespace Engine {

class ShaderLibrary;
class TextureCache;
struct UiCanvasDraw;
struct UiDrawItem;

// Draws the UI's canvases: images as tinted pictures (or plain rectangles), texts laid out in
// their rectangles by the shared rules (UiTextLayout: broken between words, shrunk to fit), each clipped to the rectangle masks above it. Screen-space
// canvases are in pixels; world-space ones go through the camera matrix the batch holds.
class CanvasDrawer {
public:
    CanvasDrawer(SpriteBatch& batch, TextureCache& textures, ShaderLibrary& shaders)
        : batch(batch), textures(textures), shaders(shaders) {}

    // Items before `firstItem` are left out (something opaque above covers them).
    void DrawScreenCanvas(const UiCanvasDraw& canvas, int width, int height, size_t firstItem = 0);
    // Whether the item is a plain rectangle over the whole width x height screen, at least that opaque.
    static bool CoversScreen(const UiDrawItem& item, int width, int height, float opacity);
    // `pixelsPerUnit`: screen pixels per world unit, so that texts are made at the size they are seen.
    void DrawWorldCanvas(const UiCanvasDraw& canvas, const SpriteBatch::Matrix& viewProjection, int width, int height,
                         float pixelsPerUnit);

private:
    void DrawItem(const UiDrawItem& item, DrawState state, float pixelsPerUnit, int screenHeight, bool snapToPixels);

    SpriteBatch& batch;
    TextureCache& textures;
    ShaderLibrary& shaders;
};

}  // namespace Engine
