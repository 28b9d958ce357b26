#pragma once
// Spherical interpolation for neighbours that are close in angle (a body part and the part it
// follows), in float and without transcendental calls, inline so that a caller's position and
// rotation chains overlap. Below a limit angle the weights sin((1 - t) theta) / sin(theta) and
// sin(t theta) / sin(theta) come from their Taylor series in theta^2, and theta^2 from the
// series in the squared chord between the unit inputs; the dropped terms are below float
// precision. Wider angles and degenerate inputs take the exact Vector3::Slerp /
// Quaternion::Slerp, so the results agree with those everywhere.

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

#include <cmath>

namespace vx {

namespace near_slerp_detail {

/// sin(t theta) / sin(theta) for x = theta^2 <= 0.25, to the x^4 term (the next is below 2e-8).
inline float Weight(float t, float x)
{
    const float u = t * t;
    const float series =
        x * (1.0f / 6.0f +
             x * ((7.0f - 3.0f * u) * (1.0f / 360.0f) +
                  x * ((31.0f + u * (-18.0f + 3.0f * u)) * (1.0f / 15120.0f) +
                       x * ((381.0f + u * (-239.0f + u * (55.0f - 5.0f * u))) * (1.0f / 1814400.0f)))));
    return t + t * (1.0f - u) * series;
}

/// theta^2 from the squared chord c = 4 sin^2(theta / 2), for c <= 0.245 (theta <= 0.5).
inline float AngleSquared(float c)
{
    return c * (1.0f + c * (1.0f / 12.0f + c * (1.0f / 90.0f + c * (1.0f / 560.0f))));
}

inline float Clamp01(float t)
{
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

/// The squared chord of a 0.5 rad angle, 4 sin^2(0.25): where the series stop being exact.
constexpr float MaxChordSquared = 0.24483487f;

} // namespace near_slerp_detail

/// Vector3::Slerp(a, b, t) (direction turned by t of the angle, length lerped, t clamped).
inline Vector3 NearSlerp(Vector3 a, Vector3 b, float t)
{
    using namespace near_slerp_detail;
    t = Clamp01(t);
    const float la = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    const float lb = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
    if (!(la >= 1e-6f && lb >= 1e-6f)) return Vector3::Slerp(a, b, t);
    const float inverse = 1.0f / (la * lb);
    // The chord of the unit directions: 2 - 2 cos(theta). Its rounding near zero only touches
    // the theta^2 corrections, which are that small there.
    const float chord = 2.0f - 2.0f * (a.x * b.x + a.y * b.y + a.z * b.z) * inverse;
    if (!(chord <= MaxChordSquared)) return Vector3::Slerp(a, b, t);
    const float x = AngleSquared(chord);
    const float length = la + (lb - la) * t;
    // Unit directions a / la and b / lb, weighted, then scaled to the lerped length.
    const float ka = Weight(1.0f - t, x) * length * lb * inverse;
    const float kb = Weight(t, x) * length * la * inverse;
    return Vector3(a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb);
}

/// Quaternion::Slerp(a, b, t) for unit a and b (shorter arc, t clamped); the result is unit
/// to float precision.
inline Quaternion NearSlerp(Quaternion a, Quaternion b, float t)
{
    using namespace near_slerp_detail;
    t = Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0.0f) {
        b = Quaternion(-b.x, -b.y, -b.z, -b.w);
        dot = -dot;
    }
    const float chord = 2.0f - 2.0f * dot;
    if (!(chord <= MaxChordSquared)) return Quaternion::Slerp(a, b, t);
    const float x = AngleSquared(chord);
    const float wa = Weight(1.0f - t, x), wb = Weight(t, x);
    const float qx = a.x * wa + b.x * wb, qy = a.y * wa + b.y * wb, qz = a.z * wa + b.z * wb,
                qw = a.w * wa + b.w * wb;
    // One Newton step of 1 / sqrt(n) from 1: the inputs' rounding does not build up from
    // step to step, and no square root sits in the chain.
    const float n = qx * qx + qy * qy + qz * qz + qw * qw;
    if (!(n > 0.999f && n < 1.001f)) return Quaternion::Slerp(a, b, t); // inputs far from unit
    const float k = 1.5f - 0.5f * n;
    return Quaternion(qx * k, qy * k, qz * k, qw * k);
}

/// The same two slerps for one fixed t, for a chain of neighbours where each step starts from
/// the one before (a snake's body): the weights, Weight composed with AngleSquared, are set up
/// once as polynomials in the squared chord and evaluated in a shallow (Estrin) order, and the
/// vector form needs no division that waits on the chord. Equal to NearSlerp, and so to the
/// exact slerp, within float precision; the same fallbacks apply.
class NearSlerpFixedT
{
public:
    explicit NearSlerpFixedT(float t);

    /// Vector3::Slerp(a, (bx, 0, bz), t).
    Vector3 ToGround(Vector3 a, float bx, float bz) const
    {
        using namespace near_slerp_detail;
        const float la = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
        const float lb = std::sqrt(bx * bx + bz * bz);
        if (!(la >= 1e-6f && lb >= 1e-6f)) return Vector3::Slerp(a, Vector3(bx, 0.0f, bz), t);
        // 1 / la does not wait for the part ahead; 1 / lb waits only on its length.
        const float ia = 1.0f / la, ib = 1.0f / lb;
        const float chord = 2.0f - 2.0f * (((a.x * bx + a.z * bz) * ia) * ib);
        if (!(chord <= MaxChordSquared)) return Vector3::Slerp(a, Vector3(bx, 0.0f, bz), t);
        const float length = la + (lb - la) * t;
        const float ka = WeightA(chord) * (length * ia);
        const float kb = WeightB(chord) * (length * ib);
        return Vector3(a.x * ka + bx * kb, a.y * ka, a.z * ka + bz * kb);
    }

    /// Quaternion::Slerp(a, b, t) for unit a and b; the result is unit to float precision.
    Quaternion Rotation(Quaternion a, Quaternion b) const
    {
        using namespace near_slerp_detail;
        float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        if (dot < 0.0f) {
            b = Quaternion(-b.x, -b.y, -b.z, -b.w);
            dot = -dot;
        }
        const float chord = 2.0f - 2.0f * dot;
        if (!(chord <= MaxChordSquared)) return Quaternion::Slerp(a, b, t);
        const float wa = WeightA(chord), wb = WeightB(chord);
        const float qx = a.x * wa + b.x * wb, qy = a.y * wa + b.y * wb, qz = a.z * wa + b.z * wb,
                    qw = a.w * wa + b.w * wb;
        const float n = qx * qx + qy * qy + qz * qz + qw * qw;
        if (!(n > 0.999f && n < 1.001f)) return Quaternion::Slerp(a, b, t); // inputs far from unit
        const float k = 1.5f - 0.5f * n;
        return Quaternion(qx * k, qy * k, qz * k, qw * k);
    }

    float fraction() const { return t; }

private:
    /// w0 + c (k1 + k2 c + c^2 (k3 + k4 c) + c^4 k5).
    static float Evaluate(float w0, const float* k, float c)
    {
        const float c2 = c * c;
        const float inner = (k[0] + k[1] * c) + c2 * (k[2] + k[3] * c) + (c2 * c2) * k[4];
        return w0 + c * inner;
    }
    float WeightA(float c) const { return Evaluate(1.0f - t, ka, c); }
    float WeightB(float c) const { return Evaluate(t, kb, c); }

    float t;
    float ka[5]; // sin((1 - t) theta) / sin(theta) - (1 - t), by powers c^1..c^5 of the chord
    float kb[5]; // sin(t theta) / sin(theta) - t
};

} // namespace vx
