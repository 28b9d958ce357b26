/*
 * Pins the random generator to fixed outputs, then checks the shape of what it draws: range ends,
 * evenness, and points and rotations of the right length. The generators are seeded with
 * constants, so the statistical limits give the same verdict on every run. Draws advance a
 * generator's state, so tests that compare two generators must make the same calls on both in the
 * same order. The last test does this with the global generator behind the static functions.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/math/random.h"

using vx::Random;
using vx::RandomGenerator;

// The first outputs for seed 1 are fixed: every compiler and platform (the browser build too)
// must produce exactly these, or replays and seeded tests diverge.
TEST(MathRandom, SequenceIsFixedForASeed)
{
    RandomGenerator generator(1);
    const uint32_t expected[] = {2442144158u, 3238099751u, 3819917871u,
                                 2104621829u, 2021136066u, 4223536128u};
    for (uint32_t value : expected) {
        EXPECT_EQ(generator.NextUInt(), value);
    }
}

TEST(MathRandom, SameSeedSameSequence)
{
    RandomGenerator a(1234);
    RandomGenerator b(1234);
    RandomGenerator other(1235);
    int differences = 0;
    for (int i = 0; i < 200; ++i) {
        const float va = a.Value();
        ASSERT_EQ(va, b.Value()) << "draw " << i;
        differences += va != other.Value() ? 1 : 0;
    }
    // Neighbouring seeds must give unrelated sequences; up to nine chance matches in 200 are let
    // through.
    EXPECT_GT(differences, 190);

    a.Seed(1234);
    RandomGenerator fresh(1234);
    // Saved before the draw, so restoring it replays that very draw. The reseed above must
    // likewise wipe out the 200 draws already made.
    const RandomGenerator::State saved = a.GetState();
    const int first = a.Range(0, 1000);
    EXPECT_EQ(first, fresh.Range(0, 1000));
    a.SetState(saved);
    EXPECT_EQ(a.Range(0, 1000), first);
    EXPECT_EQ(RandomGenerator().NextUInt(), RandomGenerator(1).NextUInt());
}

TEST(MathRandom, IntRangeExcludesMaxAndCoversEveryValue)
{
    RandomGenerator generator(7);
    std::vector<int> counts(10, 0);
    for (int i = 0; i < 100000; ++i) {
        const int v = generator.Range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        ++counts[static_cast<size_t>(v)];
    }
    for (int count : counts) {
        // Each value is expected 10000 times with a standard deviation of about 95, so 600 leaves
        // ample room while still catching a skewed range.
        EXPECT_NEAR(count, 10000, 600);
    }
    for (int i = 0; i < 1000; ++i) {
        const int v = generator.Range(-3, -1);
        ASSERT_TRUE(v == -3 || v == -2) << v;
        ASSERT_EQ(generator.Range(0, 1), 0);
        // The width of this range does not fit in an int, so it catches a signed overflow in the
        // span.
        ASSERT_NE(generator.Range(INT_MIN, INT_MAX), INT_MAX);
    }
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(5, 3), 5);
    const std::vector<int> list(4);
    // Mixes int with size_t, so it also checks that such a call compiles beside the float range.
    EXPECT_LT(generator.Range(0, list.size()), 4);
}

TEST(MathRandom, FloatsStayInTheirClosedRanges)
{
    RandomGenerator generator(99);
    double sum = 0;
    float lowest = 1;
    float highest = 0;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        const float v = generator.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::fmin(lowest, v);
        highest = std::fmax(highest, v);
        sum += v;
        const float r = generator.Range(-2.5f, 4.0f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 4.0f);
    }
    EXPECT_NEAR(sum / draws, 0.5, 0.005);
    // Of 200000 even draws about 20 should fall within 1e-4 of each end, so both ends must really
    // be approached.
    EXPECT_LT(lowest, 1e-4f);
    EXPECT_GT(highest, 1.0f - 1e-4f);
}

TEST(MathRandom, GeometricSamplesRespectTheirShapes)
{
    RandomGenerator generator(3);
    int outsideHalf = 0;
    for (int i = 0; i < 10000; ++i) {
        const vx::Vector2 c = generator.InsideUnitCircle();
        // No slack inside the circle or sphere, since the bound is a promise; a point on the
        // surface is allowed rounding.
        ASSERT_LE(c.sqrMagnitude(), 1.0f);
        outsideHalf += c.magnitude() > 0.5f ? 1 : 0;
        ASSERT_LE(generator.InsideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(generator.OnUnitSphere().magnitude(), 1.0f, 1e-5f);
        const vx::Quaternion q = generator.RotationUniform();
        ASSERT_NEAR(vx::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Uniform over the disc: three quarters of the area lies beyond radius 0.5.
    EXPECT_NEAR(outsideHalf / 10000.0, 0.75, 0.02);
}

TEST(MathRandom, StaticFacadeUsesTheGlobalGenerator)
{
    Random::InitState(42);
    // Must be drawn from in step with the global generator: one extra or missing call would shift
    // all later comparisons.
    RandomGenerator reference(42);
    EXPECT_EQ(Random::Value(), reference.Value());
    EXPECT_EQ(Random::Range(0, 100), reference.Range(0, 100));
    EXPECT_EQ(Random::Range(0.0f, 5.0f), reference.Range(0.0f, 5.0f));
    EXPECT_EQ(Random::InsideUnitCircle(), reference.InsideUnitCircle());
    EXPECT_EQ(&Random::Generator(), &Random::Generator());
    // Puts the global generator back to a known state, so later users don't depend on where this
    // test left it.
    Random::InitState(1);
}
