// The lane form of the box test must give the scalar test's answer for every input, the
// awkward floats included: pair finding and the queries filter their candidates with it.
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace vx {
namespace {

struct alignas(16) Entry
{
    float x, y, z, extent;
};

Aabb BoxOfEntry(const Entry& e)
{
    const Vector3 c{e.x, e.y, e.z}, reach{e.extent, e.extent, e.extent};
    return {c - reach, c + reach};
}

void ExpectSameAnswer(const Aabb& against, const Entry& e)
{
    const Aabb b = BoxOfEntry(e);
    const bool scalar = against.OverlapsBranchFree(b);
    const AabbLanes lanes = AabbLanes::Of(against);
    const Float4 v = LoadCentreExtent(&e);
    EXPECT_EQ(lanes.OverlapsCentred(v), scalar)
        << "entry (" << e.x << ", " << e.y << ", " << e.z << ") extent " << e.extent;
    const Float4 lo{b.min.x, b.min.y, b.min.z, 0.0f}, hi{b.max.x, b.max.y, b.max.z, 0.0f};
    EXPECT_EQ(lanes.Overlaps(lo, hi), scalar);
}

TEST(AabbLanes, AgreesWithTheScalarTestOnEdgeCases)
{
    constexpr float Inf = std::numeric_limits<float>::infinity();
    constexpr float Max = std::numeric_limits<float>::max();
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    const Aabb unit{{-1, -1, -1}, {1, 1, 1}};
    const Entry cases[] = {
        {0, 0, 0, 0.5f},          // inside
        {2, 0, 0, 1.0f},          // faces touching in x: overlaps (<=)
        {0, 0, -2, 1.0f},         // faces touching in z
        {0, 2.0f, 0, 0.99999994f}, // just apart in y only
        {2.5f, 0, 0, 1.0f},       // apart in x only
        {0, 0, 0, -Max},          // binned nowhere: inverted, meets nothing
        {0, 0, 0, -0.0f},         // a point box at the centre
        {-0.0f, 1.0f, -0.0f, 0.0f}, // a point on a face, signed zeros
        {NaN, 0, 0, 1.0f},        // a NaN lane fails
        {0, 0, 0, NaN},           // a NaN extent fails every axis
        {0, 0, 0, Inf},           // infinite extent: inf - inf is NaN in x, y, z
        {Max, 0, 0, Max},         // bounds that overflow to infinity
        {0, 3.0f, 0, 2.0f},       // reaches the box only in y, from above
    };
    for (const Entry& e : cases) {
        ExpectSameAnswer(unit, e);
        ExpectSameAnswer({{-Max, -Max, -Max}, {Max, Max, Max}}, e);
        ExpectSameAnswer({{1, 1, 1}, {-1, -1, -1}}, e); // an inverted search box
        ExpectSameAnswer({{0, NaN, 0}, {0, 0, 0}}, e);
    }
}

TEST(AabbLanes, AgreesWithTheScalarTestOnNearMisses)
{
    // Boxes whose faces lie within a few ulps of each other, where a different rounding or a
    // strict comparison would change the answer.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coordinate(-64.0f, 64.0f);
    std::uniform_real_distribution<float> size(0.0f, 3.0f);
    for (int i = 0; i < 20000; ++i) {
        const Entry e{coordinate(rng), coordinate(rng), coordinate(rng), size(rng)};
        const Aabb b = BoxOfEntry(e);
        Aabb against = b;
        const int axis = i % 3;
        // Put the search box's face at or next to the entry's far face on one axis.
        float* lowFace = axis == 0 ? &against.min.x : axis == 1 ? &against.min.y : &against.min.z;
        const float face = axis == 0 ? b.max.x : axis == 1 ? b.max.y : b.max.z;
        const int step = i / 3 % 3 - 1;
        *lowFace = step < 0 ? std::nextafter(face, -1e9f) : step > 0 ? std::nextafter(face, 1e9f) : face;
        float* highFace = axis == 0 ? &against.max.x : axis == 1 ? &against.max.y : &against.max.z;
        *highFace = *lowFace + size(rng);
        ExpectSameAnswer(against, e);
    }
}

} // namespace
} // namespace vx
