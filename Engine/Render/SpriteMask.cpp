/*
 * Gives a mask the world box of its sprite, or the base renderer's box without one, and registers
 * it directly under Renderer.
 */
#include "Engine/Render/SpriteMask.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/RenderBounds.h"

namespace Engine {

Bounds SpriteMask::GetBounds() const {
    if (!sprite) return Renderer::GetBounds();
    return RenderBounds::OfLocalRect(GetTransform(), sprite->LocalRect());
}

void SpriteMask::RegisterType(TypeRegistry& registry) {
    registry.Register<SpriteMask, Renderer>("SpriteMask").Field("sprite", &SpriteMask::sprite);
}

}  // namespace Engine
