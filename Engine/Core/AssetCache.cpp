/*
 * Loads each asset at most once per kind and path and hands out the shared result, with failures
 * kept as null entries. The set of keys being loaded lets a loader call back into the cache and
 * still catches cycles.
 */
#include "Engine/Core/AssetCache.h"

#include "Engine/Core/Template.h"
#include "Engine/Platform/Log.h"

namespace Engine {

AssetCache& AssetCache::Instance() {
    static AssetCache cache;
    // Templates belong to the core, so their loader is always there.
    static const bool templatesRegistered = (cache.RegisterLoader<Template>(&Template::ReadFromResource), true);
    (void)templatesRegistered;
    return cache;
}

std::shared_ptr<void> AssetCache::LoadErased(std::type_index kind, std::string_view kindName, const std::string& resourcePath) {
    const Key key(kind, resourcePath);
    if (auto it = assets.find(key); it != assets.end()) return it->second;
    auto loader = loaders.find(kind);
    if (loader == loaders.end()) {
        Log::Error("No loader is registered for assets of type {0} (asked for \"{1}\")", kindName, resourcePath);
        return nullptr;
    }
    // If A's loader loads B and B asks for A, A's key is still here, so B gets nullptr instead of
    // endless recursion.
    if (loading.count(key)) {
        Log::Error("Asset \"{0}\" refers to itself while it is being loaded", resourcePath);
        return nullptr;
    }
    loading.insert(key);
    // Copied: a loader may register loaders or load other assets meanwhile.
    auto load = loader->second;
    std::shared_ptr<void> asset = load(resourcePath);
    loading.erase(key);
    // Null is stored too, so a failed path is not retried.
    assets[key] = asset;
    return asset;
}

void AssetCache::Clear() {
    assets.clear();
    loading.clear();
}

}  // namespace Engine
