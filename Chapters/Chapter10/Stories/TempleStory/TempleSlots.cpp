#include "Chapters/Chapter10/Stories/TempleStory/TempleSlots.h"

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/Numbers.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"

#include <limits>

namespace Game {

int StoredSlotIndex(const EnvironmentStorage* storage, const std::string& key, size_t count) {
    if (count == 0) return 0;
    int index = 0;
    if (storage) {
        if (const auto stored = storage->Get(key)) index = Engine::Numbers::ParseInt(*stored).value_or(0);
    }
    return Engine::Mathf::Clamp(index, 0, static_cast<int>(count) - 1);
}

std::optional<size_t> NearestWithin(const Engine::Vector3& here, const std::vector<const Engine::Transform*>& places,
                                    float radius) {
    std::optional<size_t> candidate;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < places.size(); ++i) {
        if (!places[i]) continue;
        const float distance = Engine::Vector3::Distance(places[i]->Position(), here);
        if (distance <= radius && distance <= best) {
            candidate = i;
            best = distance;
        }
    }
    return candidate;
}

}  // namespace Game
