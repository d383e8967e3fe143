#pragma once

#include "Engine/Core/Handle.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

class Collider2D;

// A trigger and a collider overlapping, as the trigger pass last found them.
struct TriggerPair {
    uint64_t key = 0;  // both instance ids, the lower first
    Handle<Collider2D> trigger;
    Handle<Collider2D> other;
    // The last trigger pass that found the two overlapping.
    uint64_t seenInPass = 0;
};

// The overlapping pairs, densely stored in the order they began, with a flat open-addressing
// index by key: the pass looks a pair up once per overlap each frame, and a node-based map makes
// that a cache miss per pair once scenes grow.
class TriggerPairSet {
public:
    size_t Size() const { return pairs.size(); }
    TriggerPair* Find(uint64_t key);
    // The key must not be present.
    void Add(TriggerPair pair);

    // Removes the pairs for which drop(pair) is true, keeping the others in order.
    template <typename Drop>
    void RemoveIf(Drop&& drop) {
        size_t kept = 0;
        for (size_t at = 0; at < pairs.size(); ++at) {
            if (drop(pairs[at])) continue;
            if (kept != at) pairs[kept] = std::move(pairs[at]);
            ++kept;
        }
        if (kept == pairs.size()) return;
        pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(kept), pairs.end());
        Reindex(slots.size());
    }

private:
    struct Slot {
        uint64_t key = 0;
        uint32_t position = 0;  // index into pairs + 1; 0 for a free slot
    };

    void Reindex(size_t capacity);
    void Index(uint32_t position);

    std::vector<TriggerPair> pairs;
    std::vector<Slot> slots;  // at most half full; size a power of two
};

}  // namespace Engine
