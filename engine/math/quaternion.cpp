/*
 * Builds, converts and interpolates rotations, working in double and rounding to float at the end.
 * Formulas may leave their result at another scale, because Narrow divides the length out before
 * it reaches the caller. Sines, cosines and arctangents come from PortableMath, not std::, so
 * results agree across platforms. LookRotation falls back on FromToRotation when up gives no side
 * direction, and RotateTowards uses Angle to pick the fraction it hands to SlerpUnclamped.
 */
#include "engine/math/quaternion.h"

#include "engine/math/portable_math.h"

#include <cstdio>
#include <ostream>

namespace vx {

namespace {

// Double-precision working copy: Euler extraction and slerp lose visible accuracy in float near
// their singular points.
struct Quat64
{
    double x, y, z, w;
};

Quat64 Widen(Quaternion q)
{
    return {q.x, q.y, q.z, q.w};
}

Quat64 Multiply(const Quat64& a, const Quat64& b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Divides by the length before rounding, so callers may pass any nonzero multiple of the rotation
// they mean; a vanishing length gives identity instead of a division by zero.
Quaternion Narrow(const Quat64& q)
{
    const double mag = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (mag < 1e-30) {
        return Quaternion::identity();
    }
    return {static_cast<float>(q.x / mag), static_cast<float>(q.y / mag), static_cast<float>(q.z / mag),
            static_cast<float>(q.w / mag)};
}

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

float WrapDegrees(double degrees)
{
    // fmod keeps the sign of its input: -450 gives -90, which the next step lifts to 270.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    float result = static_cast<float>(wrapped);
    // A tiny negative such as -1e-9 becomes 359.999999999, which rounds to 360 in float; resetting
    // it keeps the result below 360.
    if (result >= 360.0f) {
        result = 0.0f;
    }
    return result;
}

// Quaternion of the rotation matrix with columns right, up, forward (all unit, orthogonal).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f)
{
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    Quat64 q{};
    // In each branch s is four times the component stored as 0.25 * s. The tests pick a component
    // that is well away from zero, so the divisions stay accurate. A half turn about y has
    // diagonal (-1, 1, -1): trace is -1, the m11 branch gives s = 4, and y = 1.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return Narrow(q);
}

} // namespace

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis)
{
    const Vector3 unit = axis.normalized();
    if (unit == Vector3::zero()) {
        return identity();
    }
    const double half = angle * kDeg2Rad * 0.5;
    const double s = PortableMath::Sin(half);
    return Narrow({unit.x * s, unit.y * s, unit.z * s, PortableMath::Cos(half)});
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const
{
    const Quaternion q = normalized();
    // The vector part's length is the sine of the half angle. Atan2 with w stays accurate near 0,
    // where an arccosine of w would not, and a negative w gives angles above 180: w = -0.5 yields
    // 240.
    const double s = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    if (s < 1e-8) {
        angle = 0.0f;
        axis = Vector3::right();
        return;
    }
    angle = static_cast<float>(2.0 * PortableMath::Atan2(s, double(q.w)) * kRad2Deg);
    axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

Quaternion Quaternion::Euler(float x, float y, float z)
{
    const double hx = x * kDeg2Rad * 0.5;
    const double hy = y * kDeg2Rad * 0.5;
    const double hz = z * kDeg2Rad * 0.5;
    const Quat64 qx{PortableMath::Sin(hx), 0.0, 0.0, PortableMath::Cos(hx)};
    const Quat64 qy{0.0, PortableMath::Sin(hy), 0.0, PortableMath::Cos(hy)};
    const Quat64 qz{0.0, 0.0, PortableMath::Sin(hz), PortableMath::Cos(hz)};
    return Narrow(Multiply(Multiply(qy, qx), qz));
}

// With R = Ry * Rx * Rz (column vectors): R12 = -sin x, (R02, R22) = cos x * (sin y, cos y) and
// (R10, R11) = cos x * (sin z, cos z). At cos x == 0 only y - z (or y + z) is defined: z is set
// to 0 and y read from the first column.
Vector3 Quaternion::eulerAngles() const
{
    const Quat64 q = Widen(normalized());
    const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
    const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
    // Taking the nonnegative root confines x to [-90, 90], so Euler(100, 0, 0) reads back as about
    // (80, 180, 180).
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    const double ex = PortableMath::Atan2(-m12, cosX);
    double ey = 0.0;
    double ez = 0.0;
    // Within about 0.006 degrees of vertical the four elements used here shrink to rounding noise.
    // With z = 0 the first column is (cos y, 0, -sin y), which still gives y.
    if (cosX > 1e-4) {
        ey = PortableMath::Atan2(m02, m22);
        ez = PortableMath::Atan2(m10, m11);
    } else {
        ey = PortableMath::Atan2(-m20, m00);
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    const Vector3 side = Vector3::Cross(up, f);
    // The limit grows with up's length, so a long up is judged by its angle to f; a zero up also
    // lands here.
    if (side.sqrMagnitude() <= 1e-12f * Mathf::Max(up.sqrMagnitude(), 1.0f)) {
        return FromToRotation(Vector3::forward(), f);
    }
    const Vector3 r = side.normalized();
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) {
        return identity();
    }
    const double dot = Vector3::Dot(a, b);
    // Near opposition both the cross product and 1 + dot vanish, leaving no usable axis. This
    // return skips Narrow, so the axis must already be unit.
    if (dot < -0.999999) {
        const Vector3 axis = math_detail::StablePerpendicularAxis(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // This is the half-angle quaternion times 2 cos(half), found without trigonometry.
    // Perpendicular inputs give a unit cross product and w = 1, which normalize to 0.7071 each: 90
    // degrees.
    return Narrow({c.x, c.y, c.z, 1.0 + dot});
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    Quat64 qa = Widen(a);
    Quat64 qb = Widen(b);
    double dot = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
    // q and -q are the same rotation, so flipping one end selects the shorter arc.
    if (dot < 0.0) {
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        dot = -dot;
    }
    double wa = 1.0 - t;
    double wb = t;
    // Closer than this, s nears zero and rounding could push dot above 1, where Acos gives NaN;
    // the linear weights are kept instead.
    if (dot < 0.9999995) {
        const double theta = PortableMath::Acos(dot);
        const double s = PortableMath::Sin(theta);
        wa = PortableMath::Sin((1.0 - t) * theta) / s;
        wb = PortableMath::Sin(t * theta) / s;
    }
    return Narrow(
        {qa.x * wa + qb.x * wb, qa.y * wa + qb.y * wb, qa.z * wa + qb.z * wb, qa.w * wa + qb.w * wb});
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t)
{
    // Flipping b's weight takes the shorter arc, as in SlerpUnclamped, but the turning speed is
    // not constant over t.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Narrow({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    // The zero test also protects the division below. With 40 degrees to go and a limit of 10, t
    // is 0.25; a negative limit turns away from to.
    if (angle == 0.0f || maxDegreesDelta >= angle) {
        return to;
    }
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    const Quat64 qa = Widen(a.normalized());
    // Conjugate of a times b is the rotation between them; fabs on its w treats q and -q alike and
    // caps the angle at 180.
    const Quat64 r = Multiply({-qa.x, -qa.y, -qa.z, qa.w}, Widen(b.normalized()));
    const double s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    const float angle = static_cast<float>(2.0 * PortableMath::Atan2(s, std::fabs(r.w)) * kRad2Deg);
    // Rounding noise below 0.001 degrees counts as no difference, which lets RotateTowards finish
    // on its target.
    return angle < 1e-3f ? 0.0f : angle;
}

std::ostream& operator<<(std::ostream& out, Quaternion q)
{
    char text[128];
    std::snprintf(text, sizeof text, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(q.x),
                  static_cast<double>(q.y), static_cast<double>(q.z), static_cast<double>(q.w));
    return out << text;
}

} // namespace vx
