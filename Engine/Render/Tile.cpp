/*
 * Builds a tile from its JSON file. Only an unreadable file or a root that isn't an object fails
 * the load; an absent sprite or bad colour still yields a tile.
 */
#include "Engine/Render/Tile.h"

#include "Engine/Core/AssetCache.h"
#include "Engine/Core/AssetJson.h"
#include "Engine/Platform/Log.h"

namespace Engine {

std::shared_ptr<Tile> Tile::Load(const std::string& resourcePath) {
    const auto json = AssetJson::LoadAssetFile(resourcePath, ".tile");
    if (!json || !json->is_object()) {
        Log::Error("Tile {0} could not be read.", resourcePath);
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite;
    if (auto spritePath = AssetJson::ReadString(*json, "sprite"); spritePath && !spritePath->empty()) {
        // Goes through the cache rather than Sprite::Load, so tiles naming the same path share one
        // sprite object.
        sprite = AssetCache::Instance().Load<Sprite>(*spritePath);
    }
    Color color = Color::White();
    if (json->contains("color")) {
        if (auto value = AssetJson::ReadColor((*json)["color"])) {
            color = *value;
        } else {
            Log::Warning("Tile {0} has an unusable colour; white is used.", resourcePath);
        }
    }
    return std::make_shared<Tile>(resourcePath, std::move(sprite), color);
}

}  // namespace Engine
