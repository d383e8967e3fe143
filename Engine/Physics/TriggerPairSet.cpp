#include "Engine/Physics/TriggerPairSet.h"

#include <algorithm>

namespace Engine {

namespace {

// Colliders made one after another have neighbouring ids, and the pass meets them in that order:
// summing the two ids puts the pairs of neighbours in neighbouring slots, so the lookups of a
// pass walk the table instead of jumping about it.
size_t SlotOf(uint64_t key, size_t mask) { return static_cast<size_t>((key >> 32) + (key & 0xFFFFFFFFu)) & mask; }

}  // namespace

TriggerPair* TriggerPairSet::Find(uint64_t key) {
    if (slots.empty()) return nullptr;
    const size_t mask = slots.size() - 1;
    for (size_t slot = SlotOf(key, mask);; slot = (slot + 1) & mask) {
        const Slot& entry = slots[slot];
        if (entry.position == 0) return nullptr;
        if (entry.key == key) return &pairs[entry.position - 1];
    }
}

void TriggerPairSet::Add(TriggerPair pair) {
    pairs.push_back(std::move(pair));
    if (pairs.size() * 2 > slots.size()) {
        Reindex(std::max<size_t>(16, slots.size() * 2));
        return;
    }
    Index(static_cast<uint32_t>(pairs.size() - 1));
}

void TriggerPairSet::Reindex(size_t capacity) {
    slots.assign(capacity, Slot{});
    for (uint32_t position = 0; position < pairs.size(); ++position) Index(position);
}

void TriggerPairSet::Index(uint32_t position) {
    const size_t mask = slots.size() - 1;
    const uint64_t key = pairs[position].key;
    size_t slot = SlotOf(key, mask);
    while (slots[slot].position != 0) slot = (slot + 1) & mask;
    slots[slot] = {key, position + 1};
}

}  // namespace Engine
