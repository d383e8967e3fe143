#pragma once

#include <cstdint>

namespace Engine {

// The game's one random generator, seedable for tests.
class Random {
public:
    static void Seed(int seed);
    // An int in [min, max); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A float in [min, max].
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
};

}  // namespace Engine
