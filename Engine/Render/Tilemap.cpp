/*
 * Converts between world points and grid cells, and stores placed tiles as an ordered list with a
 * hash index of positions into it. Lookups, edits and the bounds reach the list through Index(),
 * which removes duplicate cells and rebuilds the map when indexBuilt is false. Code that shifts or
 * clears list entries must reset that flag.
 */
#include "Engine/Render/Tilemap.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/RenderBounds.h"

#include <cmath>

namespace Engine {
namespace {

int CellCoordinate(float local, float size) {
    // Written as a negation so that NaN is caught along with zero and negative sizes; such an axis
    // has only cell 0, which is how a z size of 0 works.
    if (!(size > 0)) return 0;
    // Floor rather than truncation, so that -0.5 with size 1 lands in cell -1 instead of sharing
    // cell 0.
    return static_cast<int>(std::floor(local / size));
}

}  // namespace

Vector3Int Tilemap::WorldToCell(const Vector3& worldPosition) const {
    const Vector3 local = GetTransform().InverseTransformPoint(worldPosition);
    return {CellCoordinate(local.x, cellSize.x), CellCoordinate(local.y, cellSize.y), CellCoordinate(local.z, cellSize.z)};
}

Vector3 Tilemap::CellToWorld(const Vector3Int& cell) const {
    return GetTransform().TransformPoint({cell.x * cellSize.x, cell.y * cellSize.y, cell.z * cellSize.z});
}

// Adds half a cell in x and y only; z stays on the layer's own plane.
Vector3 Tilemap::GetCellCenterWorld(const Vector3Int& cell) const {
    return GetTransform().TransformPoint(
        {(cell.x + 0.5f) * cellSize.x, (cell.y + 0.5f) * cellSize.y, cell.z * cellSize.z});
}

const std::unordered_map<Vector3Int, size_t>& Tilemap::Index() const {
    if (!indexBuilt) {
        // A cell listed twice keeps its last tile, at the place of its first entry.
        index.clear();
        std::vector<TilemapEntry> unique;
        for (auto& entry : tiles) {
            if (auto it = index.find(entry.cell); it != index.end()) {
                // For entries A at (0, 0), B at (1, 0) and C at (0, 0), the list becomes C at (0,
                // 0), then B.
                unique[it->second].tile = std::move(entry.tile);
            } else {
                index[entry.cell] = unique.size();
                unique.push_back(std::move(entry));
            }
        }
        // The old entries have been moved from, so the compacted list must replace them before the
        // positions in the index are used.
        tiles = std::move(unique);
        indexBuilt = true;
    }
    return index;
}

std::shared_ptr<Tile> Tilemap::GetTile(const Vector3Int& cell) const {
    const auto& cells = Index();
    auto it = cells.find(cell);
    return it == cells.end() ? nullptr : tiles[it->second].tile;
}

void Tilemap::SetTile(const Vector3Int& cell, std::shared_ptr<Tile> tile) {
    // Runs before any edit so that each cell has one entry and the positions are current.
    const auto& cells = Index();
    if (auto it = cells.find(cell); it != cells.end()) {
        if (tile) {
            tiles[it->second].tile = std::move(tile);
            return;
        }
        tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(it->second));
        // Erasing moves every later entry down one place, leaving their stored positions wrong;
        // the next lookup rebuilds them.
        indexBuilt = false;
        return;
    }
    if (!tile) return;
    tiles.push_back({cell, std::move(tile)});
    // Appending shifts nothing, so the index is extended in place and stays valid.
    index[cell] = tiles.size() - 1;
}

void Tilemap::ClearAllTiles() {
    tiles.clear();
    indexBuilt = false;
}

Bounds Tilemap::GetBounds() const {
    bool first = true;
    Bounds bounds;
    for (const auto& [cell, tile] : Tiles()) {
        // An entry may hold a null tile, for example one read from a list; it adds nothing to the
        // box.
        if (!tile) continue;
        const Rect rect(cell.x * cellSize.x, cell.y * cellSize.y, cellSize.x, cellSize.y);
        const Bounds cellBounds = RenderBounds::OfLocalRect(GetTransform(), rect);
        // The first box is assigned, not merged, so the default Bounds can't stretch the result.
        if (first) {
            bounds = cellBounds;
            first = false;
        } else {
            bounds.Encapsulate(cellBounds);
        }
    }
    return first ? Renderer::GetBounds() : bounds;
}

void Tilemap::RegisterType(TypeRegistry& registry) {
    registry.RegisterRecord<TilemapEntry>().Field("cell", &TilemapEntry::cell).Field("tile", &TilemapEntry::tile);
    registry.Register<Tilemap, MaterialRenderer>("Tilemap")
        .Field("cellSize", &Tilemap::cellSize)
        .Field("color", &Tilemap::color)
        .Field("tiles", &Tilemap::tiles);
}

}  // namespace Engine
