#pragma once
// 3D vector in a left-handed, y-up world: right = +x, up = +y, forward = +z.
// == is approximate; angles are in degrees unless the name says radians.

#include <cassert>
#include <cmath>
#include <iosfwd>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace vx {

/// A point or direction in world space; value type. Converts implicitly to and from Vector2
/// (z dropped / zero).
struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    /// Components 0, 1, 2 are x, y, z; other indices assert and yield x.
    float& operator[](int i)
    {
        assert(i >= 0 && i < 3 && "Vector3 index out of range");
        return i == 1 ? y : (i == 2 ? z : x);
    }
    float operator[](int i) const
    {
        assert(i >= 0 && i < 3 && "Vector3 index out of range");
        return i == 1 ? y : (i == 2 ? z : x);
    }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit vector in the same direction; zero when the magnitude is 1e-5 or less.
    Vector3 normalized() const
    {
        const float mag = magnitude();
        return mag > 1e-5f ? Vector3(x / mag, y / mag, z / mag) : zero();
    }
    void Normalize() { *this = normalized(); }

    constexpr Vector3& operator+=(Vector3 o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator*=(Vector3 o)
    {
        x *= o.x;
        y *= o.y;
        z *= o.z;
        return *this;
    }
    constexpr Vector3& operator/=(float s)
    {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    constexpr Vector3& operator/=(Vector3 o)
    {
        x /= o.x;
        y /= o.y;
        z /= o.z;
        return *this;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    /// Component-wise product, as Scale.
    friend constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend constexpr Vector3 operator/(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    /// Approximate: true when the squared distance is below 1e-10.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-5f * 1e-5f; }
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// The usual component formula; in this left-handed world Cross(right, up) == forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return a * b; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    /// t clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

    /// Moves current toward target by at most maxDistanceDelta without passing it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
    {
        const Vector3 diff = target - current;
        const float sqr = diff.sqrMagnitude();
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + diff / std::sqrt(sqr) * maxDistanceDelta;
    }

    /// Spherical interpolation with t clamped to [0, 1]: the direction turns by the fraction t
    /// of the angle between a and b while the length goes linearly from |a| to |b|. Opposite
    /// vectors turn around the world up axis (around +x when they are vertical). When either is
    /// zero this is Lerp, which is also the limit of the slerp as that vector shrinks.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    /// Slerp with t unclamped: beyond 1 it keeps turning and the length extrapolates.
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);

    /// Turns current toward target by at most maxRadiansDelta and changes its length by at most
    /// maxMagnitudeDelta, landing exactly on target's direction once within reach. A negative
    /// maxRadiansDelta turns away until opposite. When either is zero it acts as MoveTowards.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);

    /// Unsigned angle in degrees in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to)
    {
        if (from.sqrMagnitude() < 1e-15f || to.sqrMagnitude() < 1e-15f) {
            return 0.0f;
        }
        return Mathf::Atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
    }
    /// Angle in degrees in [-180, 180]; positive when turning from -> to is a positive
    /// (clockwise when looking down the axis) rotation about axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
    {
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }

    /// The vector shortened to maxLength when longer.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength)
    {
        const float sqr = v.sqrMagnitude();
        if (sqr > maxLength * maxLength) {
            return v * (maxLength / std::sqrt(sqr));
        }
        return v;
    }
    /// The part of v along normal (which need not be unit); zero for a zero normal.
    static constexpr Vector3 Project(Vector3 v, Vector3 normal)
    {
        const float sqr = Dot(normal, normal);
        if (sqr < 1e-15f) {
            return zero();
        }
        return normal * (Dot(v, normal) / sqr);
    }
    /// v with its part along planeNormal removed.
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal)
    {
        return v - Project(v, planeNormal);
    }
    /// Mirrors direction off the plane with the given unit normal.
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal)
    {
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
    /// Makes normal unit and tangent unit and perpendicular to it (Gram-Schmidt).
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);

    /// Vector form of Mathf::SmoothDamp: a critically damped spring that never overshoots;
    /// maxSpeed caps the speed, currentVelocity is the state to keep between calls.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

namespace math_detail {
/// Unit vector perpendicular to unit v: world up with v's part removed, or +x's when v is
/// (nearly) vertical. Half turns between opposite directions go about it, so horizontal
/// directions stay horizontal.
Vector3 StablePerpendicularAxis(Vector3 v);
} // namespace math_detail

/// Prints "(x, y, z)" with two decimals.
std::ostream& operator<<(std::ostream& out, Vector3 v);

} // namespace vx
