/*
 * Computes where a sprite lies, first as a flipped local rectangle and then as a world box, and
 * registers the component's fields.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/RenderBounds.h"

namespace Engine {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    Rect rect = sprite->LocalRect();
    // Negating the right edge mirrors the span about the pivot at 0: x from -1 to 3 becomes -3 to
    // 1, with the width unchanged.
    if (flipX) rect.x = -rect.XMax();
    if (flipY) rect.y = -rect.YMax();
    return rect;
}

Bounds SpriteRenderer::GetBounds() const {
    if (!sprite) return Renderer::GetBounds();
    return RenderBounds::OfLocalRect(GetTransform(), LocalRect());
}

void SpriteRenderer::RegisterType(TypeRegistry& registry) {
    // The strings are the values scene files use for "maskInteraction", so renaming one breaks
    // saved scenes.
    registry.RegisterEnum<SpriteMaskInteraction>({{"None", SpriteMaskInteraction::None},
                                                  {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
                                                  {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}});
    registry.Register<SpriteRenderer, MaterialRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction);
}

}  // namespace Engine
