#pragma once

#include "Engine/Core/Vector.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Game {

class EnvironmentStorage;

// The slot index stored as decimal text under `key`: nothing stored or not a number reads as 0
// (the latter with a warning),
// a number outside 0 .. count - 1 is clamped into it (0 when there are no slots).
int StoredSlotIndex(const EnvironmentStorage* storage, const std::string& key, size_t count);

// The index of the place nearest to `here` within `radius` (3D distance; exactly `radius` still
// counts, and at equal distance the later place wins), or none. Missing places are skipped.
std::optional<size_t> NearestWithin(const Engine::Vector3& here, const std::vector<const Engine::Transform*>& places,
                                    float radius);

}  // namespace Game
