#include "engine/math/random.h"

#include <cassert>
#include <cmath>

namespace vx {

namespace {
constexpr uint32_t RotateLeft(uint32_t v, int k)
{
    return (v << k) | (v >> (32 - k));
}

// splitmix32 step: spreads a small seed over the four state words.
uint32_t SplitMix(uint32_t& x)
{
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
} // namespace

void RandomGenerator::Seed(uint32_t seed)
{
    uint32_t x = seed;
    for (uint32_t& word : state.s) {
        word = SplitMix(x);
    }
    if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) {
        state.s[0] = 1;
    }
}

void RandomGenerator::SetState(const State& s)
{
    assert((s.s[0] | s.s[1] | s.s[2] | s.s[3]) != 0 && "all-zero xoshiro state");
    state = s;
    if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) {
        state.s[0] = 1;
    }
}

uint32_t RandomGenerator::NextUInt()
{
    uint32_t* s = state.s;
    const uint32_t result = RotateLeft(s[1] * 5u, 7) * 9u;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

// 24 bits over 2^24 - 1: every result is a correctly rounded IEEE division, so it is the same
// everywhere, and both 0 and 1 occur.
float RandomGenerator::Value()
{
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

// Rejection sampling: draws below 2^32 mod span are redrawn so that every residue is equally
// likely.
int RandomGenerator::Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    const uint32_t threshold = (0u - span) % span;
    uint32_t draw = NextUInt();
    while (draw < threshold) {
        draw = NextUInt();
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

// Each draw in the helpers below is a statement of its own: C++ leaves the order in which a
// call's arguments are evaluated open (GCC and clang differ), and x must be the first draw.

Vector2 RandomGenerator::InsideUnitCircle()
{
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const Vector2 p(x, y);
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 RandomGenerator::InsideUnitSphere()
{
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const Vector3 p(x, y, z);
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

// Points of the ball away from the centre, pushed out to the surface: uniform in direction.
Vector3 RandomGenerator::OnUnitSphere()
{
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float sqr = p.sqrMagnitude();
        if (sqr > 1e-4f) {
            return p / std::sqrt(sqr);
        }
    }
}

// A uniform point of the 4D ball, normalized, is uniform on the unit 3-sphere, which is a
// uniform rotation.
Quaternion RandomGenerator::RotationUniform()
{
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const float w = Range(-1.0f, 1.0f);
        const Quaternion q(x, y, z, w);
        const float sqr = Quaternion::Dot(q, q);
        if (sqr <= 1.0f && sqr > 1e-4f) {
            const float inv = 1.0f / std::sqrt(sqr);
            return {q.x * inv, q.y * inv, q.z * inv, q.w * inv};
        }
    }
}

RandomGenerator& Random::Generator()
{
    static RandomGenerator generator(1);
    return generator;
}

} // namespace vx
