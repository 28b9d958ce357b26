#pragma once
// Rotation quaternion (x, y, z, w) in the left-handed, y-up world:
// a positive angle about an axis turns clockwise when looking down that axis (so a positive
// turn about up takes forward to right). Angles are in degrees.

#include <cmath>
#include <iosfwd>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace vx {

/// A rotation as (x, y, z, w); every builder returns a unit quaternion. a * b applies b first,
/// then a: (a * b) * v == a * (b * v).
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Composition: the result applies b, then a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b)
    {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    constexpr Quaternion& operator*=(Quaternion b) { return *this = *this * b; }

    /// Rotates v (q must be unit).
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v)
    {
        const Vector3 u(q.x, q.y, q.z);
        const Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }

    /// Same rotation up to float noise: Dot > 1 - 1e-6. So q and -q (the same rotation
    /// with the opposite sign) compare unequal; SameRotation ignores the sign.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - 1e-6f; }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
    static constexpr bool SameRotation(Quaternion a, Quaternion b)
    {
        return Mathf::Abs(Dot(a, b)) > 1.0f - 1e-6f;
    }

    static constexpr float Dot(Quaternion a, Quaternion b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// The opposite rotation (conjugate over squared length).
    static constexpr Quaternion Inverse(Quaternion q)
    {
        const float sqr = Dot(q, q);
        if (sqr < 1e-30f) {
            return identity();
        }
        return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
    }
    /// Unit length; a (nearly) zero quaternion becomes identity.
    static Quaternion Normalize(Quaternion q)
    {
        const float mag = std::sqrt(Dot(q, q));
        if (mag < 1e-15f) {
            return identity();
        }
        return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
    }
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    /// Rotation by angle degrees about axis (normalized here; a zero axis gives identity).
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Angle in degrees in [0, 360] and unit axis; identity gives 0 about +x.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    /// Euler order: z first, then x, then y, all about world axes (q = qy * qx * qz).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    /// Angles in degrees, each in [0, 360), such that Euler(eulerAngles()) is this rotation. The
    /// x angle is kept within [-90, 90] (mod 360); at x = +-90 the z angle is 0.
    Vector3 eulerAngles() const;

    /// Rotation whose forward (+z) is forward and whose up is as close to up as possible. A zero
    /// forward gives identity; a forward parallel to up gives FromToRotation(+z, forward).
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// Shortest rotation taking from's direction to to's; opposite vectors turn 180 degrees about
    /// the world up axis (about +x when they are vertical). Zero vectors give identity.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t)
    {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    /// Spherical interpolation along the shorter arc; beyond 1 it keeps turning past b.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalized linear interpolation along the shorter arc, t clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns from toward to by at most maxDegreesDelta, landing exactly on to once within reach.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    /// Angle in degrees in [0, 180] between the two rotations.
    static float Angle(Quaternion a, Quaternion b);
};

/// Prints "(x, y, z, w)" with five decimals.
std::ostream& operator<<(std::ostream& out, Quaternion q);

} // namespace vx
