#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// A trigger collider placed for one trigger pass.
struct TriggerEntry {
    Collider2D* collider = nullptr;
    const GameObject* object = nullptr;
    Shape2D shape;
    Rect bounds;
    // The attached rigid body, looked up only once the collider overlaps something.
    const Rigidbody2D* body = nullptr;
    bool bodyKnown = false;
};

// The trigger pass's broad phase: the triggers' bounds binned into square cells of about a
// trigger's size, so that a collider is tested only against the triggers of the cells its bounds
// touch, whether the scene is wide, tall or both. Its buffers are kept from pass to pass.
class TriggerGrid {
public:
    // Bounds this close still count as touching, as in the shape tests.
    static constexpr float Tolerance = 1e-5f;
    // A trigger spanning more cells than this is tested against everything instead.
    static constexpr int64_t MaxCellsPerTrigger = 256;

    void Build(const std::vector<TriggerEntry>& triggers);

    // Calls visit(index) once for every trigger whose cells the bounds touch (a superset of the
    // triggers whose bounds meet them).
    template <typename Visit>
    void ForEachNear(const Rect& bounds, Visit&& visit) {
        ++stamp;
        const auto once = [&](uint32_t index) {
            if (visited[index] == stamp) return;
            visited[index] = stamp;
            visit(static_cast<size_t>(index));
        };
        for (uint32_t index : oversized) once(index);
        CellRange range;
        if (!RangeOf(bounds, range) || range.Count() > static_cast<int64_t>(visited.size())) {
            // Cheaper (or only possible) to look at every trigger.
            for (uint32_t index = 0; index < visited.size(); ++index) once(index);
            return;
        }
        for (int64_t x = range.xMin; x <= range.xMax; ++x) {
            for (int64_t y = range.yMin; y <= range.yMax; ++y) {
                const CellSlot* slot = FindCell(Key(x, y));
                if (!slot) continue;
                for (uint32_t at = slot->begin; at < slot->end; ++at) once(cells[at]);
            }
        }
    }

private:
    struct CellRange {
        int64_t xMin = 0, yMin = 0, xMax = -1, yMax = -1;
        int64_t Count() const { return (xMax - xMin + 1) * (yMax - yMin + 1); }
    };

    // False for bounds that are not finite or lie beyond the grid's reach.
    bool RangeOf(const Rect& bounds, CellRange& range) const;
    static uint64_t Key(int64_t x, int64_t y) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    }

    // Where a cell's run of triggers lies in `cells`; a slot with end 0 is free. While building,
    // `end` counts the entries placed so far.
    struct CellSlot {
        uint64_t key = 0;
        uint32_t begin = 0;
        uint32_t end = 0;
        uint32_t count = 0;
    };

    // Where the probe for a cell starts. When the triggers' cells span a box no larger than the
    // table, the box is laid out row by row, so that neighbouring cells sit side by side in memory
    // and a scan over a scene in order stays in cache; otherwise the key is hashed.
    size_t SlotOf(uint64_t key) const {
        const size_t mask = directory.size() - 1;
        if (!laidOut) return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        const int64_t x = static_cast<int32_t>(key >> 32);
        const int64_t y = static_cast<int32_t>(key & 0xFFFFFFFFu);
        return static_cast<size_t>((x - box.xMin) * (box.yMax - box.yMin + 1) + (y - box.yMin)) & mask;
    }
    const CellSlot* FindCell(uint64_t key) const {
        if (directory.empty()) return nullptr;
        const size_t mask = directory.size() - 1;
        for (size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
            const CellSlot& entry = directory[slot];
            if (entry.count == 0) return nullptr;
            if (entry.key == key) return &entry;
        }
    }
    CellSlot& FindOrAddCell(uint64_t key);
    // Calls visit(key) for each cell of each trigger that is binned, in trigger order.
    template <typename Visit>
    void ForEachBinnedCell(const std::vector<CellRange>& ranges, Visit&& visit) const {
        for (uint32_t index = 0; index < ranges.size(); ++index) {
            const CellRange& range = ranges[index];
            for (int64_t x = range.xMin; x <= range.xMax; ++x) {
                for (int64_t y = range.yMin; y <= range.yMax; ++y) visit(Key(x, y), index);
            }
        }
    }

    float cellSize = 1;
    // Each cell's triggers, in trigger order, one cell after another.
    std::vector<uint32_t> cells;
    // An open-addressing table over the occupied cells, at most half full: binning and lookups
    // cost the same however many cells the scene has.
    std::vector<CellSlot> directory;
    std::vector<CellRange> ranges;  // each trigger's cells (empty for the oversized)
    CellRange box;                  // the cells of all binned triggers
    bool laidOut = false;
    std::vector<uint32_t> oversized;
    std::vector<uint64_t> visited;  // the stamp of the query that last visited each trigger
    uint64_t stamp = 0;
};

}  // namespace Engine
