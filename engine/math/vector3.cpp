/*
 * Computes the vector operations that need more than a line or two. Both turning functions take
 * one path: split the inputs into length and unit direction, measure the angle, let TurnToward
 * rotate in the common plane, then scale by a length worked out separately. Inputs shorter than
 * 1e-6 have no usable direction and move in a straight line instead.
 */
#include "engine/math/vector3.h"

#include "engine/math/portable_math.h"

#include <cstdio>
#include <ostream>

namespace vx {

Vector3 math_detail::StablePerpendicularAxis(Vector3 v)
{
    // Near vertical, removing v's part from up would leave almost nothing to normalise, hence +x
    // there. For v = (0.6, 0.8, 0) the result is (-0.8, 0.6, 0).
    const Vector3 hint = Mathf::Abs(v.y) < 0.999f ? Vector3::up() : Vector3::right();
    return (hint - v * Vector3::Dot(hint, v)).normalized();
}

namespace {

// Unit direction reached by turning unit a toward unit b by `step` radians in their common
// plane. Past b (or below zero) the turn continues on the
// same great circle.
Vector3 TurnToward(Vector3 a, Vector3 b, float step)
{
    const double dot = Vector3::Dot(a, b);
    Vector3 perp = b - a * static_cast<float>(dot);
    // Parallel or opposite inputs span no plane, so one is chosen: from +z, the turn heads through
    // +x.
    if (perp.sqrMagnitude() < 1e-12f) {
        perp = Vector3::Cross(math_detail::StablePerpendicularAxis(a), a);
    }
    perp.Normalize();
    const double c = PortableMath::Cos(static_cast<double>(step));
    const double s = PortableMath::Sin(static_cast<double>(step));
    return Vector3(static_cast<float>(a.x * c + perp.x * s), static_cast<float>(a.y * c + perp.y * s),
                   static_cast<float>(a.z * c + perp.z * s));
}

float AngleRadians(Vector3 ua, Vector3 ub)
{
    // Unlike an arccosine of the dot product, this stays accurate near 0 and PI and needs no
    // clamping.
    return Mathf::Atan2(Vector3::Cross(ua, ub).magnitude(), Vector3::Dot(ua, ub));
}

} // namespace

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t)
{
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    if (lengthA < 1e-6f || lengthB < 1e-6f) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 ua = a / lengthA;
    const Vector3 ub = b / lengthB;
    const float angle = AngleRadians(ua, ub);
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    return TurnToward(ua, ub, angle * t) * length;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta)
{
    const float lengthC = current.magnitude();
    const float lengthT = target.magnitude();
    if (lengthC < 1e-6f || lengthT < 1e-6f) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 uc = current / lengthC;
    const Vector3 ut = target / lengthT;
    const float angle = AngleRadians(uc, ut);
    const float length = Mathf::MoveTowards(lengthC, lengthT, maxMagnitudeDelta);
    if (maxRadiansDelta >= angle) {
        return ut * length;
    }
    // A negative step stops at the opposite direction: with an angle of PI/2 and a delta of -2,
    // the step is -PI/2.
    const float step = Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
    return TurnToward(uc, ut, step) * length;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent)
{
    normal.Normalize();
    if (normal == zero()) {
        normal = forward();
    }
    // Needs the finished normal. A tangent that is zero or parallel to it comes out as zero and is
    // replaced below.
    tangent = ProjectOnPlane(tangent, normal).normalized();
    if (tangent == zero()) {
        tangent = Cross(math_detail::StablePerpendicularAxis(normal), normal).normalized();
    }
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) with a polynomial.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    // Caps the gap the spring sees: maxSpeed 10 and smoothTime 0.5 allow 5 units. The target is
    // then moved to match.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Positive once the output lies beyond the real target; clearing the velocity keeps the next
    // call from carrying on past it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& out, Vector3 v)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return out << text;
}

} // namespace vx
