#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"
#include "Engine/Render/MaterialRenderer.h"
#include "Engine/Render/Tile.h"
#include "Engine/Render/Vector3Int.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class TypeRegistry;

// One placed tile, as scene files list them: { "cell": [x, y], "tile": "Desert/Maze/wall" }.
struct TilemapEntry {
    Vector3Int cell;
    std::shared_ptr<Tile> tile;
};

// A grid of cells on the object's local x-y plane, cell (0, 0) with its lower-left corner at the
// object's origin, and the tiles placed in them. Scene-file fields: "cellSize" ([x, y, z];
// z 0 puts every cell on layer 0), "color" (tint of every tile), "tiles" (list of entries),
// "material", and the Renderer's sorting fields.
class Tilemap : public MaterialRenderer {
public:
    const Vector3& CellSize() const { return cellSize; }
    void SetCellSize(const Vector3& value) { cellSize = value; }
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }

    // The cell holding a world point (through the object's transform; cells are half-open:
    // a point on a boundary belongs to the cell above / to the right).
    Vector3Int WorldToCell(const Vector3& worldPosition) const;
    // The world position of a cell's lower-left corner, and of its centre.
    Vector3 CellToWorld(const Vector3Int& cell) const;
    Vector3 GetCellCenterWorld(const Vector3Int& cell) const;

    // The tile in a cell; nullptr for an empty cell.
    std::shared_ptr<Tile> GetTile(const Vector3Int& cell) const;
    bool HasTile(const Vector3Int& cell) const { return GetTile(cell) != nullptr; }
    // nullptr empties the cell.
    void SetTile(const Vector3Int& cell, std::shared_ptr<Tile> tile);
    void ClearAllTiles();
    // Every occupied cell once, in placing order.
    const std::vector<TilemapEntry>& Tiles() const {
        Index();
        return tiles;
    }

    // The box around the occupied cells; an empty box at the object without tiles.
    Bounds GetBounds() const override;

    static void RegisterType(TypeRegistry& registry);

protected:
    const char* DefaultShader() const override { return Material::DefaultShader; }

private:
    const std::unordered_map<Vector3Int, size_t>& Index() const;

    Vector3 cellSize{1, 1, 0};
    Color color = Color::White();
    // Mutable so that the first lookup can drop cells listed twice.
    mutable std::vector<TilemapEntry> tiles;
    // Cell to position in `tiles`, built from the list at the first lookup.
    mutable std::unordered_map<Vector3Int, size_t> index;
    mutable bool indexBuilt = false;
};

}  // namespace Engine
