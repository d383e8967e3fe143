#pragma once

namespace Engine {

// Registers the render state's component types (SpriteRenderer, SortingGroup, SpriteMask,
// LineRenderer, ParticleSystem, Tilemap), their records and enumerations, and the loaders of its
// assets (sprites, materials, tiles). Needs the core types registered first; harmless to call
// again.
void RegisterRenderTypes();

}  // namespace Engine
