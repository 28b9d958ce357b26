/*
 * Computes punch and shake offsets as pure functions of normalised time. Nothing is kept between
 * calls: a shake rebuilds its two neighbouring points from the seed on each evaluation, so time
 * can be sampled in any order.
 */
#include "engine/tween/shake.h"

#include "engine/math/quaternion.h"
#include "engine/math/random.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {
constexpr float kTwoPi = 6.28318530717959f;

// Point k of a shake with `count` segments; points 0 and `count` are the rests.
Vector3 ShakePoint(int k, int count, const Vector3& strength, float randomness, bool fadeOut, uint32_t seed)
{
    if (k <= 0 || k >= count) return Vector3::zero();
    RandomGenerator baseGen(seed);
    // Drawn from the seed alone, so all points of one shake share this axis.
    const Vector3 base = baseGen.OnUnitSphere();
    // Mixing in k gives each point its own stream, and adjoining segments get the same value for
    // the point they share, which keeps the path continuous.
    RandomGenerator gen(seed ^ (uint32_t(k) * 0x9E3779B9u));
    Vector3 dir = (k % 2 == 0) ? base : -base;
    const float deviation = gen.Range(0.0f, std::clamp(randomness, 0.0f, 180.0f));
    Vector3 axis = Vector3::Cross(dir, gen.OnUnitSphere());
    // The cross product nearly vanishes when both directions are parallel; the direction then
    // stays undeviated.
    if (axis.sqrMagnitude() > 1e-8f) dir = Quaternion::AngleAxis(deviation, axis.normalized()) * dir;
    // With 10 segments, point 1 has amplitude 0.9 and point 9 has 0.1.
    const float amplitude = fadeOut ? float(count - k) / float(count) : 1.0f;
    return Vector3::Scale(dir, strength) * amplitude;
}
} // namespace

float PunchCurve(float t, int vibrato, float elasticity)
{
    // Written as a negation so that NaN also gives 0.
    if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
    const float oscillations = float(std::max(1, vibrato));
    const float wave = Mathf::Sin(kTwoPi * oscillations * t);
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    // With vibrato 1 and elasticity 0.5, t = 0.75 gives a wave of -1 and a result of 0.25 * -0.5 =
    // -0.125.
    return (1.0f - t) * (wave >= 0.0f ? wave : wave * back);
}

Vector3 ShakeOffset(float t, float duration, const Vector3& strength, int vibrato, float randomness,
                    bool fadeOut, uint32_t seed)
{
    if (!(t > 0.0f) || t >= 1.0f) return Vector3::zero();
    // Vibrato 10 over 0.5 seconds gives 5 segments; t = 0.5 then falls halfway between points 2
    // and 3.
    const int count = std::max(2, int(float(std::max(0, vibrato)) * std::max(0.0f, duration)));
    const float x = t * float(count);
    // Rounding can lift x to count when t is just below 1; the cap keeps k + 1 a valid point.
    const int k = std::min(count - 1, int(x));
    const float f = x - float(k);
    const Vector3 a = ShakePoint(k, count, strength, randomness, fadeOut, seed);
    const Vector3 b = ShakePoint(k + 1, count, strength, randomness, fadeOut, seed);
    return Vector3::LerpUnclamped(a, b, f);
}

} // namespace vx
