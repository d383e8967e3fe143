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
                const uint64_t key = Key(x, y);
                auto it = std::lower_bound(cells.begin(), cells.end(), std::pair<uint64_t, uint32_t>{key, 0});
                for (; it != cells.end() && it->first == key; ++it) once(it->second);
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

    float cellSize = 1;
    std::vector<std::pair<uint64_t, uint32_t>> cells;  // (cell, trigger), sorted
    std::vector<uint32_t> oversized;
    std::vector<uint64_t> visited;  // the stamp of the query that last visited each trigger
    uint64_t stamp = 0;
};

}  // namespace Engine
