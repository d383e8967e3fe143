#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Sprite.h"

#include <memory>
#include <string>

namespace Engine {

// A tile asset placed in the cells of tile maps. One resource path gives one shared tile, so a
// tile read from a map compares equal (as an object) to the tile a scene field names.
// File form ("<path>.tile.json" under Assets/): { "sprite": "Desert/Maze/wall", "color": [1, 1, 1, 1] }
class Tile {
public:
    explicit Tile(std::string name, std::shared_ptr<Sprite> sprite = nullptr, Color color = Color::White())
        : name(std::move(name)), sprite(std::move(sprite)), color(color) {}

    const std::string& Name() const { return name; }
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    const Color& GetColor() const { return color; }

    // A missing file gives nullptr with an error; a sprite it names is shared through the asset cache.
    static std::shared_ptr<Tile> Load(const std::string& resourcePath);

private:
    std::string name;
    std::shared_ptr<Sprite> sprite;
    Color color;
};

}  // namespace Engine
