/*
 * Checks the scalar helpers for angles, wrapping, interpolation, rounding and damped motion
 * against hand-computed values. Most tests walk a table of inputs and expected results, with the
 * boundary cases placed beside the ordinary ones. The two SmoothDamp tests differ: they run many
 * frames, feeding value and velocity back in, and check properties of the whole motion.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/math/mathf.h"

using vx::Mathf;

namespace {
struct Case3
{
    // The meaning of a and b depends on the table: two angles, a value and a length, or the two
    // ends of a range.
    float a, b, expected;
};
} // namespace

TEST(MathMathf, DeltaAngleIsShortestSignedDifferenceInHalfOpenRange)
{
    // The range is (-180, 180], so a half turn comes out as +180 in either direction: 0 to -180
    // gives 180, not -180. Whole turns drop out first, as 540 - 360 = 180 shows.
    const Case3 cases[] = {{0, 90, 90},   {0, 270, -90},  {10, -10, -20}, {350, 10, 20}, {0, 180, 180},
                           {180, 0, 180}, {0, -180, 180}, {-180, 180, 0}, {0, 540, 180}, {720, 30, 30},
                           {30, 30, 0},   {0, 181, -179}, {0, 179, 179},  {90, -90, 180}};
    for (const Case3& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
    }
}

TEST(MathMathf, RepeatAndPingPong)
{
    // The result lies in [0, length): -1 wraps up to 2, and 3 with length 3 gives 0.
    const Case3 repeat[] = {{5, 3, 2}, {-1, 3, 2}, {3, 3, 0}, {0, 3, 0}, {7.5f, 2.5f, 0}, {-0.5f, 1, 0.5f}};
    for (const Case3& c : repeat) {
        EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.a << " mod " << c.b;
    }
    // The pattern repeats every 2 * length. 5.5 wraps to 1.5 on the rising half; 3 is on the
    // falling half and gives 4 - 3 = 1; -1 wraps to 3 and also gives 1.
    const Case3 pingPong[] = {{0, 2, 0}, {1, 2, 1},       {2, 2, 2}, {3, 2, 1},
                              {4, 2, 0}, {5.5f, 2, 1.5f}, {-1, 2, 1}};
    for (const Case3& c : pingPong) {
        EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a << " in " << c.b;
    }
}

TEST(MathMathf, MoveTowardsStopsAtTargetAndNegativeDeltaMovesAway)
{
    const struct
    {
        float current, target, maxDelta, expected;
    } cases[] = {{0, 10, 3, 3}, {9, 10, 3, 10},  {10, 0, 4, 6},
                 {5, 5, 1, 5},  {0, 10, -1, -1}, {0, 10, 10, 10}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    }
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // The shortest way is 20 degrees, less than the step of 30, so the target itself comes back as
    // 10 and not as 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10, 350, 5), 5);
}

TEST(MathMathf, LerpFamily)
{
    // An empty range (2, 2) gives 0 instead of dividing by zero. A reversed range works too: (2.5
    // - 10) / (0 - 10) = 0.75.
    const Case3 inverse[] = {{2, 2, 0}, {0, 10, 0.5f}, {0, 10, 0}, {10, 0, 0.75f}, {0, 10, 1}};
    const float values[] = {5, 5, -5, 2.5f, 20};
    for (size_t i = 0; i < std::size(inverse); ++i) {
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(inverse[i].a, inverse[i].b, values[i]), inverse[i].expected);
    }
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    // The result is not wrapped: 350 + 20 * 0.5 stays 360.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.25f), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
}

TEST(MathMathf, RoundToIntUsesBankersRounding)
{
    const struct
    {
        float value;
        // Ties go to the even neighbour, so 0.5 gives 0 and 2.5 gives 2, while 1.5 and 3.5 round
        // up to 2 and 4.
        int expected;
    } cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2},   {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2},
                 {-2.5f, -2}, {2.6f, 3}, {-2.6f, -3}, {2.4f, 2}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathMathf, SmallHelpers)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    // 1 + 1e-7 is one float step away from 1, which the tolerance must absorb; 1e-5 is about 84
    // steps.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-40f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    // Mixed int/float arguments pick the float overloads; all-int ones stay int.
    static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(2.5f, 0, 1)), float>);
    static_assert(std::is_same_v<decltype(Mathf::Max(1, 2.0f)), float>);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::Clamp(2.5f, 0, 1), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-3), 0.0f);
}

TEST(MathMathf, SmoothDampConvergesWithoutOvershoot)
{
    const struct
    {
        float from, to, smoothTime, dt;
    } cases[] = {
        {0, 10, 0.3f, 1 / 60.0f}, {10, -5, 0.1f, 0.5f}, {0, 1, 0.05f, 1.0f}, {3, 3.5f, 1.0f, 1 / 30.0f}};
    for (const auto& c : cases) {
        float value = c.from;
        float velocity = 0;
        // Multiplying by the direction lets the same two inequalities serve rising and falling
        // motion.
        const float sign = c.to > c.from ? 1.0f : -1.0f;
        float previous = value;
        for (int i = 0; i < 2000; ++i) {
            value = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, Mathf::Infinity, c.dt);
            ASSERT_LE((value - c.to) * sign, 1e-6f) << "overshoot at step " << i;
            ASSERT_GE((value - previous) * sign, -1e-6f) << "turned back at step " << i;
            previous = value;
        }
        EXPECT_NEAR(value, c.to, 1e-4f);
    }
}

TEST(MathMathf, SmoothDampSpeedSettlesAtMaxSpeed)
{
    float value = 0;
    float velocity = 0;
    for (int i = 0; i < 600; ++i) {
        value = Mathf::SmoothDamp(value, 100, velocity, 0.3f, 2.0f, 1 / 60.0f);
    }
    // 600 steps of 1/60 s are 10 s, so at 2 units per second the value cannot pass 20, far short
    // of the target of 100.
    EXPECT_NEAR(velocity, 2.0f, 0.1f);
    EXPECT_LT(value, 20.0f);
    // With a zero time step the value must come back unchanged even though velocity is still about
    // 2.
    float unchanged = Mathf::SmoothDamp(5, 10, velocity, 0.3f, 2.0f, 0.0f);
    EXPECT_EQ(unchanged, 5.0f);
}
