#include "Engine/Physics/TriggerGrid.h"

#include <algorithm>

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

    ranges.assign(triggers.size(), CellRange{});
    size_t binned = 0;
    for (uint32_t index = 0; index < triggers.size(); ++index) {
        CellRange range;
        if (!RangeOf(triggers[index].bounds, range) || range.Count() > MaxCellsPerTrigger) {
            oversized.push_back(index);
            continue;
        }
        ranges[index] = range;
        binned += static_cast<size_t>(range.Count());
    }

    box = CellRange{};
    bool first = true;
    for (const CellRange& range : ranges) {
        if (range.Count() <= 0) continue;
        box = first ? range
                    : CellRange{std::min(box.xMin, range.xMin), std::min(box.yMin, range.yMin),
                                std::max(box.xMax, range.xMax), std::max(box.yMax, range.yMax)};
        first = false;
    }
    size_t capacity = 16;
    while (capacity < binned * 2) capacity *= 2;
    const double area = static_cast<double>(box.xMax - box.xMin + 1) * static_cast<double>(box.yMax - box.yMin + 1);
    // A box a few times larger than the cells in use is still worth laying out whole.
    while (static_cast<double>(capacity) < area && static_cast<double>(capacity) < 4.0 * static_cast<double>(binned)) {
        capacity *= 2;
    }
    laidOut = area <= static_cast<double>(capacity);

    // Count each cell's triggers, give each cell its run, then fill the runs in trigger order.
    directory.assign(capacity, CellSlot{});
    ForEachBinnedCell(ranges, [&](uint64_t key, uint32_t) { ++FindOrAddCell(key).count; });
    uint32_t next = 0;
    for (CellSlot& slot : directory) {
        slot.begin = slot.end = next;
        next += slot.count;
    }
    cells.resize(binned);
    ForEachBinnedCell(ranges, [&](uint64_t key, uint32_t index) { cells[FindOrAddCell(key).end++] = index; });
}

TriggerGrid::CellSlot& TriggerGrid::FindOrAddCell(uint64_t key) {
    const size_t mask = directory.size() - 1;
    for (size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
        CellSlot& entry = directory[slot];
        if (entry.count == 0) entry.key = key;
        if (entry.key == key) return entry;
    }
}

}  // namespace Engine
