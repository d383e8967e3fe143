/*
 * Builds, combines and interpolates rotations and turns them back into Euler degrees. Callers pass
 * and get degrees, while the trigonometry runs in radians. Euler and EulerAngles share one axis
 * order, so a change to one must be made in the other. Slerp and RotateTowards only choose a
 * fraction and leave the work to SlerpUnclamped. Input without a usable length or direction gives
 * the identity instead of a division by zero.
 */
#include "Engine/Core/Quaternion.h"

#include "Engine/Core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Wraps degrees into [0, 360), also mapping values that round to 360 onto 0.
float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -450 gives -90 here and 270 after the next line.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative angle such as -0.00001 rounds to 360 when 360 is added, which would break
    // the half-open range.
    if (wrapped >= 360.0f - 1e-4f) wrapped = 0;
    return wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0) return Identity();
    // A quaternion holds the half angle: 90 degrees about z gives z and w of about 0.707 each.
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Applied about z first, then x, then y.
    return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0 || b.SqrMagnitude() == 0) return Identity();
    const float dot = Vector3::Dot(a, b);
    // Near opposite directions both the cross product and 1 + dot shrink towards zero, leaving
    // nothing reliable to normalise.
    if (dot < -0.999999f) {
        // Opposite vectors: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        // When `from` lies along the x axis the first cross product vanishes, so the y axis is
        // used instead.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 cross = Vector3::Cross(a, b);
    // Gives the half-angle form without trigonometry: for perpendicular vectors the cross product
    // has length 1 and w is 1, which normalise to 0.707 each, a 90 degree turn.
    return Quaternion(cross.x, cross.y, cross.z, 1.0f + dot).Normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (norm == 0) return Identity();
    // Dividing by the squared length makes this a true inverse for quaternions that are not of
    // unit length too.
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as one rotation, and the cap keeps rounding from pushing
    // acos out of its domain.
    const float dot = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // Rotations closer than about 0.16 degrees report exactly 0, which RotateTowards tests before
    // it divides.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // Along the shorter arc: flip b when the two are in opposite hemispheres.
    const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    return Quaternion(a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                      a.w + (sign * b.w - a.w) * t)
        .Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion from = a.Normalized();
    Quaternion to = b.Normalized();
    float cosine = Dot(from, to);
    // q and -q are the same rotation, so negating one end picks the shorter arc without changing
    // the target.
    if (cosine < 0) {
        to = {-to.x, -to.y, -to.z, -to.w};
        cosine = -cosine;
    }
    // For nearly equal rotations the sine below approaches zero, so a normalised straight blend
    // replaces the division.
    if (cosine > 0.9995f) {
        return Quaternion(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t,
                          from.w + (to.w - from.w) * t)
            .Normalized();
    }
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    // The weights are 1 and 0 at t = 0. Halfway along a 60 degree arc both are sin 30 / sin 60,
    // about 0.577.
    const float wa = std::sin((1 - t) * angle) / sine;
    const float wb = std::sin(t * angle) / sine;
    return Quaternion(from.x * wa + to.x * wb, from.y * wa + to.y * wb, from.z * wa + to.z * wb, from.w * wa + to.w * wb)
        .Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0) return to;
    // With 90 degrees to go and a step of 30 the fraction is 1/3. The cap at 1 prevents
    // overshooting, while a negative step gives a negative fraction and turns away from `to`.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length < 1e-12f) return Identity();
    return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // Rotation matrix elements of R = Ry * Rx * Rz.
    const float m02 = 2 * (q.x * q.z + q.w * q.y);
    const float m10 = 2 * (q.x * q.y + q.w * q.z);
    const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    const float m12 = 2 * (q.y * q.z - q.w * q.x);
    const float m20 = 2 * (q.x * q.z - q.w * q.y);
    const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    // Rounding can carry the sine slightly past 1, where asin would return NaN.
    const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) > 0.999999f) {
        // Looking straight up or down: z folds into y.
        ex = std::asin(sinX);
        // At x = 90 only the difference of y and z can be recovered, so Euler(90, 50, 20) reads
        // back as about (90, 30, 0), the same rotation.
        ey = std::atan2(-m20, m00);
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v' = v + 2w(u x v) + 2(u x (u x v)), with u the vector part.
    const Vector3 u(x, y, z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

// Neither side is normalised here, so the tolerance is meaningful only for unit quaternions.
bool Quaternion::operator==(const Quaternion& o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }

}  // namespace Engine
