#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Engine {

// One resource path of one asset kind resolves to one shared object, so identity comparisons of
// assets (the same sprite path gives the same sprite) hold. Each asset kind registers its loader
// once (templates here; sprites, clips, materials, ... in their own layers). Loaders log their
// own failures and return nullptr; a failed path is remembered until Clear.
class AssetCache {
public:
    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& resourcePath)>;

    static AssetCache& Instance();

    // Registers (or replaces) the loader of an asset kind. Loaders survive Clear.
    template <typename T>
    void RegisterLoader(Loader<T> loader);
    template <typename T>
    bool HasLoader() const;

    // The shared asset at the path; nullptr (with an error logged) when it cannot be loaded, when
    // no loader is registered for the kind, or when loading it needs itself.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& resourcePath);

    // Puts an asset under a path (tests, and assets built in code).
    template <typename T>
    void Put(const std::string& resourcePath, std::shared_ptr<T> asset);

    // Drops every cached asset (loaders stay). Tests start from an empty cache.
    void Clear();

private:
    using Key = std::pair<std::type_index, std::string>;

    std::shared_ptr<void> LoadErased(std::type_index kind, std::string_view kindName, const std::string& resourcePath);

    std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders;
    std::map<Key, std::shared_ptr<void>> assets;
    std::set<Key> loading;
};

template <typename T>
void AssetCache::RegisterLoader(Loader<T> loader) {
    loaders[std::type_index(typeid(T))] = [loader = std::move(loader)](const std::string& path) -> std::shared_ptr<void> {
        return loader(path);
    };
}

template <typename T>
bool AssetCache::HasLoader() const {
    return loaders.count(std::type_index(typeid(T))) != 0;
}

template <typename T>
std::shared_ptr<T> AssetCache::Load(const std::string& resourcePath) {
    return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), typeid(T).name(), resourcePath));
}

template <typename T>
void AssetCache::Put(const std::string& resourcePath, std::shared_ptr<T> asset) {
    assets[Key(std::type_index(typeid(T)), resourcePath)] = std::static_pointer_cast<void>(std::move(asset));
}

}  // namespace Engine
