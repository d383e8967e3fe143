#include "Engine/Backends/CanvasDrawer.h"

#include "Engine/Backends/ShaderLibrary.h"
#include "Engine/Backends/TextureCache.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct Placement {
    LineAlignment lines;
    float horizontal;  // 0 left, 0.5 centre, 1 right
    float vertical;    // 0 bottom, 0.5 middle, 1 top
};

Placement PlacementOf(TextAlignment alignment) {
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
    return {LineAlignment::Left, 0, 1};
}

float Length(const Vector3& v) { return std::sqrt(Vector3::Dot(v, v)); }

// The clip rectangle's box on the window, through a matrix to clip space.
std::array<int, 4> WindowBox(const Rect& area, const SpriteBatch::Matrix& m, int width, int height) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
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
    const int x = static_cast<int>(std::floor(minX));
    const int y = static_cast<int>(std::floor(minY));
    return {x, y, std::max(0, static_cast<int>(std::ceil(maxX)) - x), std::max(0, static_cast<int>(std::ceil(maxY)) - y)};
}

}  // namespace

void CanvasDrawer::DrawScreenCanvas(const UiCanvasDraw& canvas, int width, int height) {
    const SpriteBatch::Matrix screen{2.0f / static_cast<float>(std::max(width, 1)), 0, 0, 0, 0,
                                     2.0f / static_cast<float>(std::max(height, 1)), 0, 0, 0, 0, 0, 0, -1, -1, 0, 1};
    batch.SetViewProjection(screen);
    for (const UiDrawItem& item : canvas.items) {
        DrawState state;
        if (item.clipped) {
            state.scissor = true;
            state.scissorBox = WindowBox(item.clipRect, screen, width, height);
        }
        DrawItem(item, state, 1.0f, true);
    }
    batch.Flush();
}

void CanvasDrawer::DrawWorldCanvas(const UiCanvasDraw& canvas, const SpriteBatch::Matrix& viewProjection, int width, int height,
                                   float pixelsPerUnit) {
    for (const UiDrawItem& item : canvas.items) {
        DrawState state;
        if (item.clipped) {
            state.scissor = true;
            state.scissorBox = WindowBox(item.clipRect, viewProjection, width, height);
        }
        DrawItem(item, state, pixelsPerUnit, false);
    }
}

void CanvasDrawer::DrawItem(const UiDrawItem& item, DrawState state, float pixelsPerUnit, bool snapToPixels) {
    // Fully transparent (an ended fade, a hidden group): nothing to draw, no text to lay out.
    if (item.color.a <= 0) return;
    state.program = &shaders.Get(ShaderLibrary::SpriteShader);
    // The draw list gives the corners from the bottom left, clockwise; quads go counter-clockwise.
    const Vector3& bottomLeft = item.corners[0];
    const Vector3& topLeft = item.corners[1];
    const Vector3& bottomRight = item.corners[3];
    if (item.kind == UiDrawItem::Kind::Image) {
        const auto* sprite = item.image ? item.image->GetSprite().get() : nullptr;
        const Vector2 drawnPixels{Length(bottomRight - bottomLeft) * pixelsPerUnit, Length(topLeft - bottomLeft) * pixelsPerUnit};
        state.texture = sprite ? textures.ForSprite(*sprite, drawnPixels).Id() : textures.White().Id();
        batch.Quad(state, {bottomLeft, bottomRight, item.corners[2], topLeft},
                   {Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}}, item.color);
        return;
    }
    if (!item.text || item.text->GetText().empty()) return;

    const Vector3 across = bottomRight - bottomLeft;
    const Vector3 upward = topLeft - bottomLeft;
    const float width = Length(across);
    const float height = Length(upward);
    if (width <= 0 || height <= 0 || pixelsPerUnit <= 0) return;
    const Placement placement = PlacementOf(item.text->Alignment());
    TextRequest request;
    request.font = item.text->Font();
    request.pixelSize = static_cast<int>(std::lround(item.text->FontSize() * item.scale * pixelsPerUnit));
    request.text = item.text->GetText();
    request.wrapWidth = std::max(1, static_cast<int>(std::floor(width * pixelsPerUnit)));
    request.alignment = placement.lines;
    if (request.pixelSize < 1) return;
    const GlTexture* texture = textures.ForText(request);
    if (!texture) return;

    // The text block sits in the rectangle by its alignment, and may spill over its bottom or top.
    const float textWidth = static_cast<float>(texture->Width()) / pixelsPerUnit;
    const float textHeight = static_cast<float>(texture->Height()) / pixelsPerUnit;
    float x = (width - textWidth) * placement.horizontal;
    float y = (height - textHeight) * placement.vertical;
    const Vector3 right = across / width;
    const Vector3 up = upward / height;
    Vector3 origin = bottomLeft + right * x + up * y;
    if (snapToPixels) origin = {std::round(origin.x), std::round(origin.y), origin.z};
    state.texture = texture->Id();
    batch.Quad(state, {origin, origin + right * textWidth, origin + right * textWidth + up * textHeight, origin + up * textHeight},
               {Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}}, item.color);
}

}  // namespace Engine
