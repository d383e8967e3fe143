#pragma once

namespace Game {

// ((x rem m) + m) rem m: always in 0 .. m - 1 for m > 0.
constexpr int NegativeMod(int x, int m) { return ((x % m) + m) % m; }

// u * u * (3 - 2u): the path board's turn.
constexpr float SmoothStep(float u) { return u * u * (3 - 2 * u); }

// SmoothStep of elapsed / duration clamped to 0 .. 1; 0 for a duration that is not positive.
constexpr float SmoothFraction(float elapsed, float duration) {
    if (duration <= 0) return 0;
    const float x = elapsed / duration;
    return SmoothStep(x < 0 ? 0 : (x > 1 ? 1 : x));
}

// The quadratic ease-in-out of the totem's turn.
constexpr float InOut(float k) {
    const float k2 = 2 * k;
    return k2 < 1 ? 0.5f * k2 * k2 : -0.5f * ((k2 - 1) * (k2 - 3) - 1);
}

// 1 - (1 - x)^3: the fire's growth.
constexpr float EaseOutCubic(float x) { return 1 - (1 - x) * (1 - x) * (1 - x); }

}  // namespace Game
