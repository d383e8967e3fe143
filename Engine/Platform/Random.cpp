#include "Engine/Platform/Random.h"

#include <algorithm>
#include <random>

namespace Engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::Seed(int seed) { Generator().seed(static_cast<uint32_t>(seed)); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Closed range: draw on a grid that includes both ends.
    const uint32_t step = std::uniform_int_distribution<uint32_t>(0, 1u << 24)(Generator());
    const float value = min + (max - min) * (static_cast<float>(step) / static_cast<float>(1u << 24));
    // Float rounding of min + (max - min) can land just past max.
    return std::clamp(value, min, max);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace Engine
