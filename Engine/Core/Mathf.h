#pragma once

namespace Engine {

// Scalar helpers. Angles in degrees.
class Mathf {
public:
    static constexpr float Pi = 3.14159265358979f;
    static constexpr float Deg2Rad = Pi / 180.0f;
    static constexpr float Rad2Deg = 180.0f / Pi;
    static constexpr float Epsilon = 1e-5f;

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    // Fraction clamped to 0..1.
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Interpolates between two angles along the shorter arc, fraction clamped to 0..1.
    static float LerpAngle(float a, float b, float t);
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The shortest difference from `current` to `target`, in -180..180.
    static float DeltaAngle(float current, float target);
    // `t` wrapped into [0, length).
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
    // Equal within a tolerance scaled to the magnitudes.
    static bool Approximately(float a, float b);
    // Rounds half to even (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
    static float Round(float value);
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
};

}  // namespace Engine
