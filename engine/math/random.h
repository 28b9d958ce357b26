#pragma once
// The game's one source of uniform random numbers: xoshiro128** with its own integer-to-float
// conversion and rejection sampling, so a seed gives the same sequence on every compiler,
// standard library and platform (no std:: distributions, no trigonometry).

#include <concepts>
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace vx {

/// A seedable deterministic generator. Floats are in [0, 1] with both ends reachable; ints are
/// in [min, max). A fresh generator is seeded with 1.
class RandomGenerator
{
public:
    /// Full generator state, for saving and replaying a sequence.
    struct State
    {
        uint32_t s[4];
    };

    RandomGenerator() { Seed(1); }
    explicit RandomGenerator(uint32_t seed) { Seed(seed); }

    /// Restarts the sequence; equal seeds give equal sequences.
    void Seed(uint32_t seed);
    State GetState() const { return state; }
    void SetState(const State& s);

    /// Next raw 32-bit output.
    uint32_t NextUInt();
    /// Uniform in [0, 1], both ends included (24-bit resolution).
    float Value();
    /// Uniform in [min, max], both ends included; min > max works with the roles swapped.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Uniform int in [min, max) without modulo bias; min when max <= min.
    int Range(int min, int max);
    /// Any integer argument types pick the int version, so Range(0, list.size()) stays an int.
    template <std::integral A, std::integral B>
    requires(!(std::same_as<A, int> && std::same_as<B, int>)) int Range(A min, B max)
    {
        return Range(static_cast<int>(min), static_cast<int>(max));
    }

    /// Uniform point in the disc of radius 1 (edge included).
    Vector2 InsideUnitCircle();
    /// Uniform point in the ball of radius 1 (surface included).
    Vector3 InsideUnitSphere();
    /// Uniform unit vector.
    Vector3 OnUnitSphere();
    /// Uniform unit rotation.
    Quaternion RotationUniform();

private:
    State state{};
};

/// Static access to the one global generator the game shares; default seed 1.
class Random
{
public:
    static RandomGenerator& Generator();
    static void InitState(uint32_t seed) { Generator().Seed(seed); }
    static RandomGenerator::State GetState() { return Generator().GetState(); }
    static void SetState(const RandomGenerator::State& s) { Generator().SetState(s); }

    /// Uniform in [0, 1], both ends included.
    static float Value() { return Generator().Value(); }
    /// Uniform in [min, max], both ends included.
    static float Range(float min, float max) { return Generator().Range(min, max); }
    /// Uniform int in [min, max); min when max <= min.
    template <std::integral A, std::integral B> static int Range(A min, B max)
    {
        return Generator().Range(static_cast<int>(min), static_cast<int>(max));
    }
    static Vector2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Generator().OnUnitSphere(); }
    static Quaternion Rotation() { return Generator().RotationUniform(); }
};

} // namespace vx
