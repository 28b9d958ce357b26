#pragma once
// Scalar helpers for game code: angles in degrees, t clamped where the name does not say
// Unclamped, banker's rounding. The transcendental functions are PortableMath's, rounded to
// float, so they give the same bits on every platform.

#include "engine/math/portable_math.h"

#include <cmath>
#include <concepts>
#include <limits>

namespace vx {

/// Float helpers; every angle is in degrees. The int overloads of Clamp/Min/Max/Abs only take
/// plain ints so that mixing an int with a float always picks the float version.
struct Mathf
{
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    /// Smallest normal float; Approximately uses it as its absolute floor.
    static constexpr float Epsilon = 1.17549435e-38f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Sin(float rad) { return float(PortableMath::Sin(rad)); }
    static float Cos(float rad) { return float(PortableMath::Cos(rad)); }
    static float Tan(float rad) { return float(PortableMath::Tan(rad)); }
    static float Asin(float f) { return float(PortableMath::Asin(f)); }
    static float Acos(float f) { return float(PortableMath::Acos(f)); }
    static float Atan(float f) { return float(PortableMath::Atan(f)); }
    static float Atan2(float y, float x) { return float(PortableMath::Atan2(y, x)); }
    static float Pow(float f, float p) { return float(PortableMath::Pow(f, p)); }
    static float Exp(float p) { return float(PortableMath::Exp(p)); }
    /// Natural logarithm.
    static float Log(float f) { return float(PortableMath::Log(f)); }
    static float Log(float f, float base) { return float(PortableMath::Log(f) / PortableMath::Log(base)); }
    static float Log10(float f) { return float(PortableMath::Log10(f)); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

    /// Nearest float integer; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float f)
    {
        const float lower = std::floor(f);
        const float diff = f - lower;
        if (diff > 0.5f) {
            return lower + 1.0f;
        }
        if (diff < 0.5f) {
            return lower;
        }
        return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    /// Round to the nearest int, halves to even, as C#'s Math.Round.
    static int RoundToInt(float f) { return static_cast<int>(Round(f)); }

    /// 1 for zero and positive values, -1 otherwise.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    template <std::same_as<int> I> static constexpr int Abs(I v) { return v < 0 ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    template <std::same_as<int> I> static constexpr int Min(I a, I b) { return a < b ? a : b; }
    template <std::same_as<int> I> static constexpr int Max(I a, I b) { return a > b ? a : b; }

    static constexpr float Clamp(float value, float min, float max)
    {
        return value < min ? min : (value > max ? max : value);
    }
    template <std::same_as<int> A, std::same_as<int> B, std::same_as<int> C>
    static constexpr int Clamp(A value, B min, C max)
    {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    /// a + (b - a) * t with t clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where value lies between a and b as a clamped fraction; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value)
    {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    /// Moves current toward target by at most maxDelta without passing it; a negative maxDelta
    /// moves away.
    static constexpr float MoveTowards(float current, float target, float maxDelta)
    {
        if (Abs(target - current) <= maxDelta) {
            return target;
        }
        return current + Sign(target - current) * maxDelta;
    }

    /// True when a and b differ by less than a millionth of the larger one (or a tiny floor).
    static constexpr bool Approximately(float a, float b)
    {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    /// Wraps t into [0, length]; Repeat(-1, 3) == 2.
    static float Repeat(float t, float length)
    {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    /// Bounces t between 0 and length.
    static float PingPong(float t, float length)
    {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }

    /// Shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target)
    {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) {
            delta -= 360.0f;
        }
        return delta;
    }
    /// MoveTowards for angles in degrees: takes the short way round and lands exactly on target.
    static float MoveTowardsAngle(float current, float target, float maxDelta)
    {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) {
            return target;
        }
        return MoveTowards(current, current + delta, maxDelta);
    }
    /// Lerp for angles in degrees along the short way round; t clamped.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    /// Hermite ease between from and to; t clamped.
    static constexpr float SmoothStep(float from, float to, float t)
    {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    /// Critically damped spring toward target, reaching it in roughly smoothTime seconds, speed
    /// capped at maxSpeed; never overshoots. currentVelocity is the spring's state: keep it
    /// between calls. A non-positive deltaTime leaves everything unchanged.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime)
    {
        if (!(deltaTime > 0.0f)) {
            return current;
        }
        smoothTime = Max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float originalTarget = target;
        const float maxChange = maxSpeed * smoothTime;
        const float change = Clamp(current - target, -maxChange, maxChange);
        target = current - change;
        const float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * decay;
        float output = target + (change + temp) * decay;
        if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
            output = originalTarget;
            currentVelocity = 0.0f;
        }
        return output;
    }
};

} // namespace vx
