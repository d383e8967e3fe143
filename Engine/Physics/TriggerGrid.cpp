#include "Engine/Physics/TriggerGrid.h"

#include <limits>

namespace Engine {

namespace {

// Cell indices stay well inside 32 bits, so that keys never collide.
constexpr double MaxCellIndex = 1e9;

}  // namespace

bool TriggerGrid::RangeOf(const Rect& bounds, CellRange& range) const {
    const double xMin = std::floor((static_cast<double>(bounds.XMin()) - Tolerance) / cellSize);
    const double yMin = std::floor((static_cast<double>(bounds.YMin()) - Tolerance) / cellSize);
    const double xMax = std::floor((static_cast<double>(bounds.XMax()) + Tolerance) / cellSize);
    const double yMax = std::floor((static_cast<double>(bounds.YMax()) + Tolerance) / cellSize);
    for (double value : {xMin, yMin, xMax, yMax}) {
        if (!std::isfinite(value) || std::fabs(value) > MaxCellIndex) return false;
    }
    range = {static_cast<int64_t>(xMin), static_cast<int64_t>(yMin), static_cast<int64_t>(xMax), static_cast<int64_t>(yMax)};
    return true;
}

void TriggerGrid::Build(const std::vector<TriggerEntry>& triggers) {
    cells.clear();
    oversized.clear();
    visited.assign(triggers.size(), 0);
    stamp = 0;

    // Cells about the size of an average trigger keep both the cells per trigger and the
    // triggers per cell small.
    double total = 0;
    size_t counted = 0;
    for (const TriggerEntry& entry : triggers) {
        const double extent = std::max(entry.bounds.width, entry.bounds.height);
        if (std::isfinite(extent) && extent > 0) {
            total += extent;
            ++counted;
        }
    }
    cellSize = counted > 0 ? static_cast<float>(std::max(total / static_cast<double>(counted), 1e-3)) : 1.0f;

    for (uint32_t index = 0; index < triggers.size(); ++index) {
        CellRange range;
        if (!RangeOf(triggers[index].bounds, range) || range.Count() > MaxCellsPerTrigger) {
            oversized.push_back(index);
            continue;
        }
        for (int64_t x = range.xMin; x <= range.xMax; ++x) {
            for (int64_t y = range.yMin; y <= range.yMax; ++y) cells.emplace_back(Key(x, y), index);
        }
    }
    std::sort(cells.begin(), cells.end());
}

}  // namespace Engine
