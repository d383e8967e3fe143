/*
 * Turns the draw items of a canvas into textured quads in a sprite batch. Both canvas methods work
 * out an item's scissor box and pass it to DrawItem, which picks a sprite, plain white or text
 * texture and adds one quad. A screen canvas sets its own matrix, snaps texts to whole pixels and
 * flushes at the end. A world canvas does none of these, so the caller sets the matrix and
 * flushes.
 */
#include "Engine/Backends/CanvasDrawer.h"

#include "Engine/Backends/ShaderLibrary.h"
#include "Engine/Backends/TextureCache.h"
#include "Engine/Backends/UiTextLayout.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Platform/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

float Length(const Vector3& v) { return std::sqrt(Vector3::Dot(v, v)); }

// The clip rectangle's box on the window, through a matrix to clip space.
std::array<int, 4> WindowBox(const Rect& area, const SpriteBatch::Matrix& m, int width, int height) {
    // The bounds start inside out, so the first corner replaces all four.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // All four corners are taken because a matrix that turns the rectangle can make any of them
    // the outermost. The matrix is read column by column, with the corners at z = 0 and no
    // division by w.
    for (const Vector2 corner : {area.Min(), area.Max(), Vector2{area.XMin(), area.YMax()}, Vector2{area.XMax(), area.YMin()}}) {
        const float cx = m[0] * corner.x + m[4] * corner.y + m[12];
        const float cy = m[1] * corner.x + m[5] * corner.y + m[13];
        const float px = (cx * 0.5f + 0.5f) * static_cast<float>(width);
        const float py = (cy * 0.5f + 0.5f) * static_cast<float>(height);
        minX = std::min(minX, px);
        minY = std::min(minY, py);
        maxX = std::max(maxX, px);
        maxY = std::max(maxY, py);
    }
    // Rounded outward so that partly covered pixels stay inside the box: an x range of 10.3 to
    // 20.2 gives x = 10 and a width of 11.
    const int x = static_cast<int>(std::floor(minX));
    const int y = static_cast<int>(std::floor(minY));
    return {x, y, std::max(0, static_cast<int>(std::ceil(maxX)) - x), std::max(0, static_cast<int>(std::ceil(maxY)) - y)};
}

}  // namespace

bool CanvasDrawer::CoversScreen(const UiDrawItem& item, int width, int height, float opacity) {
    // An image with a sprite is refused because its picture may have transparent parts that the
    // tint's alpha does not show.
    if (item.kind != UiDrawItem::Kind::Image || !item.image || item.image->GetSprite() || item.color.a < opacity) return false;
    if (item.clipped && (item.clipRect.XMin() > 0 || item.clipRect.YMin() > 0 || item.clipRect.XMax() < static_cast<float>(width) ||
                         item.clipRect.YMax() < static_cast<float>(height))) {
        return false;
    }
    // Bottom left, top left, top right, bottom right, upright (a turned rectangle is not trusted).
    const auto& c = item.corners;
    const bool upright = c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
    return upright && c[0].x <= 0 && c[0].y <= 0 && c[2].x >= static_cast<float>(width) && c[2].y >= static_cast<float>(height);
}

void CanvasDrawer::DrawScreenCanvas(const UiCanvasDraw& canvas, int width, int height, size_t firstItem) {
    // Maps pixels to clip space from the bottom left: at a width of 800, x = 0 gives -1 and x =
    // 800 gives 1. A window of zero size counts as 1 pixel, which avoids dividing by zero.
    const SpriteBatch::Matrix screen{2.0f / static_cast<float>(std::max(width, 1)), 0, 0, 0, 0,
                                     2.0f / static_cast<float>(std::max(height, 1)), 0, 0, 0, 0, 0, 0, -1, -1, 0, 1};
    batch.SetViewProjection(screen);
    for (size_t index = firstItem; index < canvas.items.size(); ++index) {
        const UiDrawItem& item = canvas.items[index];
        // A fresh state for each item keeps one item's scissor from carrying over to the next.
        DrawState state;
        if (item.clipped) {
            state.scissor = true;
            state.scissorBox = WindowBox(item.clipRect, screen, width, height);
        }
        DrawItem(item, state, 1.0f, height, true);
    }
    batch.Flush();
}

// The matrix passed in serves only the clip boxes; the quads go through the one the batch already
// holds, so the two must agree.
void CanvasDrawer::DrawWorldCanvas(const UiCanvasDraw& canvas, const SpriteBatch::Matrix& viewProjection, int width, int height,
                                   float pixelsPerUnit) {
    for (const UiDrawItem& item : canvas.items) {
        DrawState state;
        if (item.clipped) {
            state.scissor = true;
            state.scissorBox = WindowBox(item.clipRect, viewProjection, width, height);
        }
        DrawItem(item, state, pixelsPerUnit, height, false);
    }
}

void CanvasDrawer::DrawItem(const UiDrawItem& item, DrawState state, float pixelsPerUnit, int screenHeight, bool snapToPixels) {
    // Fully transparent (an ended fade, a hidden group): nothing to draw, no text to lay out.
    if (item.color.a <= 0) return;
    state.program = &shaders.Get(ShaderLibrary::SpriteShader);
    // The draw list gives the corners from the bottom left, clockwise; quads go counter-clockwise.
    const Vector3& bottomLeft = item.corners[0];
    const Vector3& topLeft = item.corners[1];
    const Vector3& bottomRight = item.corners[3];
    if (item.kind == UiDrawItem::Kind::Image) {
        const auto* sprite = item.image ? item.image->GetSprite().get() : nullptr;
        // Measured along the edges, so a turned item still gives its real size. An item of 2 by 1
        // units at 100 pixels per unit asks for a texture fit for 200 by 100 pixels.
        const Vector2 drawnPixels{Length(bottomRight - bottomLeft) * pixelsPerUnit, Length(topLeft - bottomLeft) * pixelsPerUnit};
        const GlTexture* texture = sprite ? textures.ForSprite(*sprite, drawnPixels) : &textures.White();
        if (!texture) return;
        state.texture = texture->Id();
        // The top row of the picture is at v = 0, so the two bottom corners take v = 1.
        batch.Quad(state, {bottomLeft, bottomRight, item.corners[2], topLeft},
                   {Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}}, item.color);
        return;
    }
    const std::optional<TextRequest> request = TextRequestFor(item, pixelsPerUnit, screenHeight);
    if (!request) return;
    TextTexture* text = textures.ForText(*request);
    if (!text) return;
    // The flag is kept with the cached text texture, so the warning is not repeated in each frame
    // that reuses it.
    if (!text->layout.fits && !text->reported) {
        text->reported = true;
        const GameObject& object = item.text->GetGameObject();
        Log::Warning(TextDoesNotFitWarning, object.HierarchyPath(), object.GetScene() ? object.GetScene()->Name() : "");
    }

    const GlTexture& texture = text->texture;
    // The quad is sized from the texture and not from the item's rectangle, so one texel covers
    // one screen pixel: 300 texels at 100 pixels per unit make 3 units.
    const float textWidth = static_cast<float>(texture.Width()) / pixelsPerUnit;
    const float textHeight = static_cast<float>(texture.Height()) / pixelsPerUnit;
    // Unit vectors along the rectangle's edges, so that the text turns with it.
    const Vector3 right = (bottomRight - bottomLeft) / Length(bottomRight - bottomLeft);
    const Vector3 up = (topLeft - bottomLeft) / Length(topLeft - bottomLeft);
    Vector3 origin = BlockOrigin(item, text->layout, pixelsPerUnit);
    // A fractional origin would put texels between pixels and could blur the glyphs. Rounding
    // suits only screen canvases, where one unit is one pixel.
    if (snapToPixels) origin = {std::round(origin.x), std::round(origin.y), origin.z};
    state.texture = texture.Id();
    batch.Quad(state, {origin, origin + right * textWidth, origin + right * textWidth + up * textHeight, origin + up * textHeight},
               {Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}}, item.color);
}

}  // namespace Engine
