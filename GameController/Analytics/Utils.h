#pragma once

#include <cstdint>

namespace Game {

class Utils {
public:
    // Whole seconds from 1970-01-01 00:00:00 UTC to now (64 bits: no overflow in 2038).
    static int64_t GetTotalSeconds();
    // A float in [min, max]; when isSeedable the game's random generator is first seeded with the time.
    static float GetRandomNumber(float min, float max, bool isSeedable);
};

}  // namespace Game
