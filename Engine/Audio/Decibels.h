#pragma once

namespace Engine {

// Conversions between linear gain (0..1 and above) and decibels, as the mixer stores levels.
// Levels are kept inside [MinDecibels, MaxDecibels]; MinDecibels counts as silence, so a gain
// of 0 (minus infinity decibels) maps to it instead of to an unusable number.
class Decibels {
public:
    static constexpr float MinDecibels = -80.0f;
    static constexpr float MaxDecibels = 20.0f;

    // 20 * log10(gain), clamped to the level range; gains of 0 or below give MinDecibels.
    static float FromLinear(float gain);
    // 10 ^ (decibels / 20); MinDecibels and below give 0.
    static float ToLinear(float decibels);
    // The level range clamp; minus infinity gives MinDecibels, NaN gives MinDecibels too.
    static float Clamp(float decibels);
};

}  // namespace Engine
