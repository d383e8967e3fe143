/*
 * Connects the render classes to two shared registries: the asset cache learns which Load function
 * builds each asset type, and the type registry receives each component's fields through that
 * component's own RegisterType.
 */
#include "Engine/Render/RenderTypes.h"

#include "Engine/Core/AssetCache.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MaterialRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tile.h"
#include "Engine/Render/Tilemap.h"

namespace Engine {

void RegisterRenderTypes() {
    AssetCache& cache = AssetCache::Instance();
    cache.RegisterLoader<Sprite>(&Sprite::Load);
    cache.RegisterLoader<Material>(&Material::Load);
    cache.RegisterLoader<Tile>(&Tile::Load);

    TypeRegistry& registry = TypeRegistry::Instance();
    // Comes before SpriteRenderer and Tilemap because both name MaterialRenderer as their base
    // when they register; keep bases ahead of derived types.
    MaterialRenderer::RegisterType(registry);
    SpriteRenderer::RegisterType(registry);
    SortingGroup::RegisterType(registry);
    SpriteMask::RegisterType(registry);
    LineRenderer::RegisterType(registry);
    ParticleSystem::RegisterType(registry);
    Tilemap::RegisterType(registry);
}

}  // namespace Engine
