#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/math/near_slerp.h"

using vx::Quaternion;
using vx::Vector3;

namespace {

// Largest component difference relative to the larger input length: the fast form may differ
// from the exact slerp only by float rounding.
float RelativeError(Vector3 fast, Vector3 exact, float scale)
{
    const Vector3 d = fast - exact;
    return std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)}) / std::max(scale, 1e-6f);
}

float QuaternionError(Quaternion fast, Quaternion exact)
{
    // q and -q are one rotation; compare on the same hemisphere.
    const float sign = Quaternion::Dot(fast, exact) < 0.0f ? -1.0f : 1.0f;
    return std::max({std::fabs(fast.x - sign * exact.x), std::fabs(fast.y - sign * exact.y),
                     std::fabs(fast.z - sign * exact.z), std::fabs(fast.w - sign * exact.w)});
}

// The slerp of a toward b in long double, as the reference both float forms are held to.
Vector3 ReferenceSlerp(Vector3 a, Vector3 b, float t)
{
    using L = long double;
    const L la = std::sqrt(L(a.x) * a.x + L(a.y) * a.y + L(a.z) * a.z);
    const L lb = std::sqrt(L(b.x) * b.x + L(b.y) * b.y + L(b.z) * b.z);
    const L ua[3] = {a.x / la, a.y / la, a.z / la}, ub[3] = {b.x / lb, b.y / lb, b.z / lb};
    const L theta = std::acos(std::min(L(1), ua[0] * ub[0] + ua[1] * ub[1] + ua[2] * ub[2]));
    const L length = la + (lb - la) * t;
    L r[3];
    for (int k = 0; k < 3; ++k)
        r[k] = length * (theta < 1e-12L ? ua[k] * (1 - t) + ub[k] * t
                                        : (std::sin((1 - t) * theta) * ua[k] + std::sin(t * theta) * ub[k]) /
                                              std::sin(theta));
    return Vector3(float(r[0]), float(r[1]), float(r[2]));
}

Quaternion RandomRotation(std::mt19937& rng)
{
    std::normal_distribution<float> n(0.0f, 1.0f);
    return Quaternion(n(rng), n(rng), n(rng), n(rng)).normalized();
}

TEST(NearSlerp, VectorsMatchTheExactSlerpOverRandomNeighbours)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-400.0f, 400.0f), step(-3.0f, 3.0f), unit(0.0f, 1.0f);
    float worst = 0.0f, worstNear = 0.0f, worstFixed = 0.0f, worstFixedNear = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        // A part and the point it chases: anything from touching to a few spacings apart, far
        // from the origin or right next to it (where the angle between them is wide).
        const float reach = i % 4 == 0 ? 3.0f : 400.0f;
        const Vector3 a(coord(rng) * reach / 400.0f, 0.0f, coord(rng) * reach / 400.0f);
        const Vector3 b(a.x + step(rng), i % 3 == 0 ? step(rng) : 0.0f, a.z + step(rng));
        const float t = i % 50 == 0 ? float(i % 100 == 0) : unit(rng) * 0.5f;
        const float scale = std::max(a.magnitude(), b.magnitude());
        const Vector3 fast = vx::NearSlerp(a, b, t);
        worst = std::max(worst, RelativeError(fast, Vector3::Slerp(a, b, t), scale));
        // Where the series applies it is as good as float gets (the exact form, which takes
        // a float atan2 of tiny angles, is off by up to 4e-6 there).
        if (Vector3::Angle(a, b) < 25.0f)
            worstNear = std::max(worstNear, RelativeError(fast, ReferenceSlerp(a, b, t), scale));
        // The chase's form, toward the point ahead on the ground.
        const Vector3 ground(b.x, 0.0f, b.z);
        const Vector3 fixed = vx::NearSlerpFixedT(t).ToGround(a, b.x, b.z);
        worstFixed = std::max(worstFixed, RelativeError(fixed, Vector3::Slerp(a, ground, t), scale));
        if (Vector3::Angle(a, ground) < 25.0f)
            worstFixedNear = std::max(worstFixedNear, RelativeError(fixed, ReferenceSlerp(a, ground, t), scale));
    }
    EXPECT_LT(worst, 1e-5f);
    EXPECT_LT(worstNear, 5e-7f); // a few ulps
    EXPECT_LT(worstFixed, 1e-5f);
    EXPECT_LT(worstFixedNear, 5e-7f);
}

TEST(NearSlerp, VectorsMatchTheExactSlerpInExtremeCases)
{
    struct Case
    {
        Vector3 a, b;
        float t;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 2}, 0.3f},                   // from the origin
        {{1, 0, 2}, {0, 0, 0}, 0.3f},                   // to the origin
        {{1e-7f, 0, 0}, {0, 0, 1e-7f}, 0.5f},           // both next to it
        {{5, 0, 0}, {-5, 0, 0}, 0.25f},                 // opposite sides
        {{5, 0, 0}, {-5, 0, 1e-4f}, 0.25f},             // nearly opposite
        {{3, 0, 4}, {3, 0, 4}, 0.4f},                   // equal
        {{3, 0, 4}, {3.0001f, 0, 4}, 0.4f},             // a hair apart
        {{1e5f, 0, 1e5f}, {1e5f + 1, 0, 1e5f}, 0.2f},   // far out
        {{1, 0, 0}, {0.8775826f, 0, 0.4794255f}, 0.5f}, // at the series' 0.5 rad limit
        {{1, 0, 0}, {0, 0, 1}, 1.7f},                   // t above 1 clamps
        {{1, 0, 0}, {0, 0, 1}, -0.5f},                  // t below 0 clamps
    };
    for (const Case& c : cases) {
        const float scale = std::max(c.a.magnitude(), c.b.magnitude());
        EXPECT_LT(RelativeError(vx::NearSlerp(c.a, c.b, c.t), Vector3::Slerp(c.a, c.b, c.t), scale), 1e-6f)
            << c.a << " -> " << c.b << " t " << c.t;
        EXPECT_LT(RelativeError(vx::NearSlerpFixedT(c.t).ToGround(c.a, c.b.x, c.b.z),
                                Vector3::Slerp(c.a, c.b, c.t), scale),
                  1e-6f)
            << "fixed t: " << c.a << " -> " << c.b << " t " << c.t;
    }
}

TEST(NearSlerp, RotationsMatchTheExactSlerp)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f), turn(-70.0f, 70.0f);
    float worst = 0.0f, worstFixed = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const Quaternion a = RandomRotation(rng);
        // Mostly a neighbour's rotation (a turn of up to 70 degrees, across the series' limit),
        // sometimes any rotation, sometimes on the other hemisphere.
        Quaternion b = i % 5 == 0 ? RandomRotation(rng) : Quaternion::Euler(0.0f, turn(rng), 0.0f) * a;
        if (i % 7 == 0) b = Quaternion(-b.x, -b.y, -b.z, -b.w);
        const float t = i % 50 == 0 ? float(i % 100 == 0) : unit(rng) * 0.5f;
        worst = std::max(worst, QuaternionError(vx::NearSlerp(a, b, t), Quaternion::Slerp(a, b, t)));
        worstFixed = std::max(worstFixed,
                              QuaternionError(vx::NearSlerpFixedT(t).Rotation(a, b), Quaternion::Slerp(a, b, t)));
    }
    EXPECT_LT(worst, 1e-6f);
    EXPECT_LT(worstFixed, 1e-6f);
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_LT(QuaternionError(vx::NearSlerp(q, q, 0.3f), q), 1e-7f);
}

} // namespace
