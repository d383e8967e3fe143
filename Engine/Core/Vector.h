/*
 * Plain float vectors passed around as values, with no shared state and no call order to respect.
 * Vector2 and Vector3 convert into each other implicitly: going up sets z to 0, going down loses
 * z. The left operand of an operator therefore decides in how many dimensions the work is done.
 * Their == and != allow a small tolerance, while Vector4 and the ExactlyEqual functions compare
 * component by component. Short operations are inline here and the longer ones are only declared.
 */
#pragma once

#include <cmath>

namespace Engine {

// Declared ahead because Vector2 has a constructor taking a Vector3, which is defined further
// down.
struct Vector3;

// 2D vector. Equality holds within 0.00001 (distance), as the game's position checks expect.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    // Not explicit, so a braced pair such as {0, 1} can be returned or passed where a Vector2 is
    // expected.
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    // Drops z.
    Vector2(const Vector3& v);

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are only compared, but the limit must then be squared
    // too: (3, 4) gives 25 here and 5 from Magnitude().
    float SqrMagnitude() const { return x * x + y * y; }
    // Zero for a vector too short to normalise.
    Vector2 Normalized() const;

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to);
    // Signed angle in degrees from `from` to `to`, counter-clockwise positive, -180..180.
    static float SignedAngle(Vector2 from, Vector2 to);
    // Interpolation with the fraction clamped to 0..1.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Multiplies component by component: (2, 3) and (4, 5) give (8, 15), whereas Dot gives the
    // single number 23.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    // Exact comparison, for tests and keys.
    static bool ExactlyEqual(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked; s must not be zero if the result has to stay finite.
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }
    // Equality with a tolerance does not chain: x values 0, 0.000008 and 0.000016 are equal in
    // neighbouring pairs, yet the first and last differ. Do not pair it with a hash or use it to
    // group values.
    bool operator==(Vector2 o) const;
    bool operator!=(Vector2 o) const { return !(*this == o); }
};
// A float on the left cannot have member operators, so this free function lets 2 * v work as v * 2
// does.
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

// 3D vector (positions, scales, Euler angles). Equality holds within 0.00001 (distance).
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    // With z left out, {x, y} builds a vector in the z = 0 plane.
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const;

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(const Vector3& a, const Vector3& b);
    static float Distance(const Vector3& a, const Vector3& b);
    // Unsigned angle in degrees, 0..180.
    static float Angle(const Vector3& from, const Vector3& to);
    // Signed angle in degrees from `from` to `to` about `axis`, -180..180.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
    static bool ExactlyEqual(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    // Mixed operands follow the left side: Vector3(1, 2, 5) - Vector2(1, 2) is (0, 0, 5), while
    // the reverse order drops z and gives (0, 0).
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    // The sum is complete before it is assigned, so v += v works although o then refers to the
    // vector being changed.
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    bool operator==(const Vector3& o) const;
    bool operator!=(const Vector3& o) const { return !(*this == o); }
};
inline Vector3 operator*(float s, const Vector3& v) { return v * s; }

// Defined here because reading v.x and v.y needs the complete Vector3 type.
inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

// 4D vector (material parameters).
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    // Exact, unlike the smaller vectors: the slightest rounding difference counts as a change, and
    // a NaN component makes a vector unequal even to itself.
    bool operator==(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    bool operator!=(const Vector4& o) const { return !(*this == o); }
};

}  // namespace Engine
