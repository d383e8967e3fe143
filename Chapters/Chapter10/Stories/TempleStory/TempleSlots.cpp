/*
 * Finds a slot index either from a saved number or from a position, the latter in one pass that
 * keeps the best place so far.
 */
#include "Chapters/Chapter10/Stories/TempleStory/TempleSlots.h"

#include "Engine/Core/Transform.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

#include <limits>

namespace Game {

int StoredSlotIndex(const EnvironmentStorage* storage, const std::string& key, size_t count) {
    // With no slots, the upper bound below would be -1.
    if (count == 0) return 0;
    return StoredValue::Int(storage, key, StoredRange::Clamped(0, static_cast<int64_t>(count) - 1)).value_or(0);
}

std::optional<size_t> NearestWithin(const Engine::Vector3& here, const std::vector<const Engine::Transform*>& places,
                                    float radius) {
    std::optional<size_t> candidate;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < places.size(); ++i) {
        if (!places[i]) continue;
        const float distance = Engine::Vector3::Distance(places[i]->Position(), here);
        // With radius 2 and distances 3, 1.5 and 1.5, index 2 is returned.
        if (distance <= radius && distance <= best) {
            candidate = i;
            best = distance;
        }
    }
    return candidate;
}

}  // namespace Game
