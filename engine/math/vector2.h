#pragma once
// 2D vector: == is approximate, angles are in degrees.
// The conversions to and from Vector3 live in vector3.h.

#include <cassert>
#include <cmath>
#include <iosfwd>

#include "engine/math/mathf.h"

namespace vx {

/// A point or direction in the plane; value type, all operations are component-wise floats.
struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    /// Component 0 is x, 1 is y; other indices assert and yield x.
    float& operator[](int i)
    {
        assert(i >= 0 && i < 2 && "Vector2 index out of range");
        return i == 1 ? y : x;
    }
    float operator[](int i) const
    {
        assert(i >= 0 && i < 2 && "Vector2 index out of range");
        return i == 1 ? y : x;
    }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Unit vector in the same direction; zero when the magnitude is 1e-5 or less.
    Vector2 normalized() const
    {
        const float mag = magnitude();
        return mag > 1e-5f ? Vector2(x / mag, y / mag) : zero();
    }
    void Normalize() { *this = normalized(); }

    constexpr Vector2& operator+=(Vector2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator*=(Vector2 o)
    {
        x *= o.x;
        y *= o.y;
        return *this;
    }
    constexpr Vector2& operator/=(float s)
    {
        x /= s;
        y /= s;
        return *this;
    }
    constexpr Vector2& operator/=(Vector2 o)
    {
        x /= o.x;
        y /= o.y;
        return *this;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    /// Component-wise product, as Scale.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    /// Approximate: true when the squared distance is below 1e-10.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-5f * 1e-5f; }
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    /// t clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

    /// Moves current toward target by at most maxDistanceDelta without passing it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
    {
        const Vector2 diff = target - current;
        const float sqr = diff.sqrMagnitude();
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + diff / std::sqrt(sqr) * maxDistanceDelta;
    }

    /// Unsigned angle in degrees in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to)
    {
        const float cross = from.x * to.y - from.y * to.x;
        const float dot = Dot(from, to);
        if (from.sqrMagnitude() < 1e-15f || to.sqrMagnitude() < 1e-15f) {
            return 0.0f;
        }
        return Mathf::Atan2(Mathf::Abs(cross), dot) * Mathf::Rad2Deg;
    }
    /// Angle in degrees in [-180, 180], positive when to is counter-clockwise from from.
    static float SignedAngle(Vector2 from, Vector2 to)
    {
        const float cross = from.x * to.y - from.y * to.x;
        return Angle(from, to) * Mathf::Sign(cross);
    }

    /// The vector shortened to maxLength when longer.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength)
    {
        const float sqr = v.sqrMagnitude();
        if (sqr > maxLength * maxLength) {
            return v * (maxLength / std::sqrt(sqr));
        }
        return v;
    }
    /// The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    /// Mirrors direction off the plane with the given unit normal.
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal)
    {
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
};

/// Prints "(x, y)" with two decimals.
std::ostream& operator<<(std::ostream& out, Vector2 v);

} // namespace vx
