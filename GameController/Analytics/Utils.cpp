/*
 * Supplies the UTC time and random floats.
 */
#include "GameController/Analytics/Utils.h"

#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Random.h"

namespace Game {

int64_t Utils::GetTotalSeconds() { return Engine::Clock::UtcNowSeconds(); }

float Utils::GetRandomNumber(float min, float max, bool isSeedable) {
    // The seed is in whole seconds, so seeded calls within one second share a seed.
    if (isSeedable) Engine::Random::Seed(static_cast<int>(GetTotalSeconds()));
    return Engine::Random::Range(min, max);
}

}  // namespace Game
