/*
 * Implements the 2D and 3D vector operations that need more than trivial arithmetic: normalising,
 * angles, interpolation, stepping and tolerant comparison. The functions keep no state and return
 * new values. Both dimensions follow the same scheme, and degenerate input such as a zero-length
 * vector gives a defined result instead of a division by zero.
 */
#include "Engine/Core/Vector.h"

#include "Engine/Core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Vectors of this length or shorter normalise to zero, since dividing by a tiny length would
// magnify rounding noise.
constexpr float NormaliseEpsilon = 1e-5f;
// Vectors closer than 0.00001 compare equal.
constexpr float EqualSqrDistance = 1e-10f;

}  // namespace

Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > NormaliseEpsilon ? *this / length : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

float Vector2::Angle(Vector2 from, Vector2 to) {
    // The root of the multiplied squares equals the product of both lengths, at the cost of one
    // square root.
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    const float angle = Angle(from, to);
    // Positive when the turn from x towards y is the shorter one: (1,0) to (0,1) gives 90, the
    // reverse -90. Opposite vectors with a cross of zero give +180.
    const float cross = from.x * to.y - from.y * to.x;
    return cross < 0 ? -angle : angle;
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float distance = delta.Magnitude();
    // Returning the target itself prevents overshoot, and the zero test avoids 0/0 when
    // maxDistanceDelta is negative. From (0,0) to (3,4) with a limit of 2, the distance is 5 and
    // the step (1.2, 1.6).
    if (distance <= maxDistanceDelta || distance == 0) return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

// Not transitive: x values 0, 0.000006 and 0.000012 match their neighbours, but the first and last
// differ.
bool Vector2::operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < EqualSqrDistance; }

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > NormaliseEpsilon ? *this / length : Zero();
}

Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // The axis affects only the sign, not the size: x to y gives 90 about (0,0,1) and -90 about
    // (0,0,-1).
    return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// A t outside 0 to 1 extrapolates: from 2 to 6 with t 1.5 gives 8.
Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float distance = delta.Magnitude();
    if (distance <= maxDistanceDelta || distance == 0) return target;
    return current + delta / distance * maxDistanceDelta;
}

// Works per component, so the result may equal neither input: (1,5,0) and (3,2,0) give (1,2,0).
Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

bool Vector3::operator==(const Vector3& o) const { return (*this - o).SqrMagnitude() < EqualSqrDistance; }

}  // namespace Engine
