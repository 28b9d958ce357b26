// Easing curves on their own: exact endpoints for every curve and known values in between.
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace {

// The ends are compared exactly because a bare formula can miss them: an exponential curve
// computed as 2^(10(t-1)) gives about 0.001 at t = 0, not 0. The loop runs over kEaseCount, so a
// curve added within that count is covered without touching the test.
TEST(TweenEase, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne)
{
    for (int i = 0; i < vx::kEaseCount; ++i) {
        const auto ease = vx::Ease(i);
        SCOPED_TRACE(vx::EaseName(ease));
        EXPECT_EQ(vx::EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(vx::EvaluateEase(ease, 1.0f), 1.0f);
        EXPECT_EQ(vx::EvaluateEase(ease, -0.5f), 0.0f) << "time is clamped";
        EXPECT_EQ(vx::EvaluateEase(ease, 1.5f), 1.0f);
        // Near the ends every curve is close to its endpoint (no jump at 0 or 1).
        EXPECT_NEAR(vx::EvaluateEase(ease, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(vx::EvaluateEase(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
    }
}

TEST(TweenEase, KnownValuesInBetween)
{
    struct Case
    {
        vx::Ease ease;
        float t;
        float expected;
    };
    // Values follow from the usual formulas: OutQuad at 0.5 is 1 - 0.5^2 = 0.75, InOutQuad at 0.25
    // is 2 x 0.25^2 = 0.125, InExpo at 0.5 is 2^-5 = 0.03125. The in-out curves listed at 0.5 pass
    // through the middle by symmetry.
    const Case cases[] = {
        {vx::Ease::Linear, 0.3f, 0.3f},        {vx::Ease::InQuad, 0.5f, 0.25f},
        {vx::Ease::OutQuad, 0.5f, 0.75f},      {vx::Ease::InOutQuad, 0.25f, 0.125f},
        {vx::Ease::InCubic, 0.5f, 0.125f},     {vx::Ease::OutCubic, 0.5f, 0.875f},
        {vx::Ease::InQuart, 0.5f, 0.0625f},    {vx::Ease::InQuint, 0.5f, 0.03125f},
        {vx::Ease::InSine, 0.5f, 0.29289322f}, {vx::Ease::OutSine, 0.5f, 0.70710677f},
        {vx::Ease::InExpo, 0.5f, 0.03125f},    {vx::Ease::OutBounce, 0.5f, 0.765625f},
        {vx::Ease::InOutBounce, 0.5f, 0.5f},   {vx::Ease::InOutSine, 0.5f, 0.5f},
        {vx::Ease::InOutCirc, 0.5f, 0.5f},     {vx::Ease::InOutExpo, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(vx::EaseName(c.ease));
        EXPECT_NEAR(vx::EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(TweenEase, BackAndElasticOvershootBounceStaysInside)
{
    EXPECT_LT(vx::EvaluateEase(vx::Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(vx::EvaluateEase(vx::Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(vx::EvaluateEase(vx::Ease::OutElastic, 0.1f), 1.0f);
    // Repeatedly adding 0.01 rounds a little each time, so the loop may not land on 1 exactly; the
    // endpoint itself is covered by the first test.
    for (float t = 0; t <= 1.0f; t += 0.01f) {
        EXPECT_GE(vx::EvaluateEase(vx::Ease::OutBounce, t), 0.0f);
        EXPECT_LE(vx::EvaluateEase(vx::Ease::OutBounce, t), 1.0f);
    }
}

TEST(TweenEase, DefaultIsOutQuad)
{
    // Tweens that set no ease rely on this; tween_test.cpp expects 0.75 halfway through such a
    // tween.
    EXPECT_EQ(vx::kDefaultEase, vx::Ease::OutQuad);
}

} // namespace
