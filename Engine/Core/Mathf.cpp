/*
 * Stateless scalar maths. The angle functions build on DeltaAngle, which builds on Repeat, so
 * wrapping is decided in one place.
 */
#include "Engine/Core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Mathf::Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Mathf::Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// The result is not wrapped: from 350 to 10 at 0.5 it gives 360.
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::InverseLerp(float a, float b, float value) {
    // Avoids dividing by zero for an empty range.
    if (a == b) return 0;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returns the exact target once within reach, so a step never overshoots.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current plus the short difference, not at target: from 350 to 10 by 5, it heads for
    // 370 and gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 10 to 350 this is 340, which becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::Repeat(float t, float length) {
    if (length == 0) return 0;
    // Floor, unlike truncation, wraps negatives upward: -30 over 360 gives 330.
    const float wrapped = t - std::floor(t / length) * length;
    // Guards against rounding that lands exactly on `length`.
    return wrapped >= length ? 0.0f : Clamp(wrapped, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2);
    // For t 5 and length 3, wrapped is 5 and the result 1.
    return length - std::fabs(wrapped - length);
}

bool Mathf::Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The fixed floor keeps values near zero comparable, where the scaled tolerance would vanish.
    return std::fabs(b - a) < std::max(1e-6f * scale, 1.1920929e-7f * 8);
}

float Mathf::Round(float value) { return std::nearbyint(value); }
int Mathf::RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
int Mathf::FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
int Mathf::CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace Engine
