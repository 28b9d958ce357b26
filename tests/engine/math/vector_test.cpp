/*
 * Checks the vector types against small cases with known answers: axis conventions, approximate
 * equality, turning and interpolating, projections, conversions and damping. Many expected values
 * are compared with the vectors' own ==, which has a tolerance built in; the helper and the scalar
 * checks are for cases that need a chosen one. Much of the attention goes to inputs with no clear
 * direction, such as zero, tiny or exactly opposite vectors. Angles read back are in degrees,
 * while the step given to RotateTowards is in radians.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

using vx::Mathf;
using vx::Vector2;
using vx::Vector3;

namespace {
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}
} // namespace

TEST(MathVector3, AxesAndCrossAreLeftHanded)
{
    // Swapping the operands of a cross product flips its sign, so these fix the operand order as
    // well as the axes.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(-Vector3::forward(), Vector3::back());
}

TEST(MathVector3, EqualityIsApproximate)
{
    // A difference of 1e-6 is equal and 1e-4 is not, so EXPECT_EQ on vectors does not ask for
    // identical bits.
    EXPECT_TRUE(Vector3(1, 0, 0) == Vector3(1.000001f, 0, 0));
    EXPECT_TRUE(Vector3(1, 0, 0) != Vector3(1.0001f, 0, 0));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1, 2.000001f));
}

TEST(MathVector3, NormalizedKeepsTinyVectorsZero)
{
    // Below a small length the result is zero rather than a unit vector made out of rounding
    // noise.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    Vector3 v(0, 0, 5);
    v.Normalize();
    EXPECT_EQ(v, Vector3::forward());
    EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero());
}

TEST(MathVector3, SlerpTurnsByAngleAndInterpolatesLength)
{
    const Vector3 a(1, 0, 0);
    const Vector3 b(0, 0, 2);
    // Direction and length are blended separately: halfway between lengths 1 and 2 is 1.5, at 45
    // degrees from each end. A straight line would pass through (0.5, 0, 1), which is shorter.
    const Vector3 half = Vector3::Slerp(a, b, 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.5f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, a), 45.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(half, b), 45.0f, 1e-3f);
    ExpectNear(half, Vector3(1, 0, 1).normalized() * 1.5f);

    const Vector3 quarter = Vector3::Slerp(a, b, 0.25f);
    EXPECT_NEAR(Vector3::Angle(quarter, a), 22.5f, 1e-3f);
    EXPECT_NEAR(quarter.magnitude(), 1.25f, 1e-5f);
}

TEST(MathVector3, SlerpClampsTButUnclampedExtrapolates)
{
    const Vector3 a(1, 0, 0);
    const Vector3 b(0, 0, 2);
    ExpectNear(Vector3::Slerp(a, b, -1), a);
    ExpectNear(Vector3::Slerp(a, b, 2), b);
    // At t = 2 the turn is 180 degrees and the length 1 + 2 * (2 - 1) = 3. At t = -1 the length
    // falls to 1 - 1 = 0, so the direction no longer matters.
    ExpectNear(Vector3::SlerpUnclamped(a, b, 2), Vector3(-3, 0, 0));
    ExpectNear(Vector3::SlerpUnclamped(a, b, -1), Vector3(0, 0, 0), 1e-5f);
}

TEST(MathVector3, SlerpOppositeVectorsTurnAroundUpStably)
{
    // Opposite vectors define no plane to turn in. Turning about up keeps the path level and puts
    // the halfway point at (0, 0, -1.5).
    const Vector3 half = Vector3::Slerp(Vector3::right(), Vector3::left() * 2, 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.5f, 1e-5f);
    EXPECT_NEAR(half.y, 0.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::right()), 0.0f, 1e-5f);
    // Approaching exact opposition from the side the fallback picks gives the same answer.
    const Vector3 nearly = Vector3::Slerp(Vector3::right(), Vector3(-1, 0, -1e-3f) * 2, 0.5f);
    EXPECT_LT(Vector3::Distance(half, nearly), 1e-2f);

    // Here up lies along the vectors themselves and turning about it would move nothing, so
    // another axis is needed. Any level direction is accepted.
    const Vector3 vertical = Vector3::Slerp(Vector3::up(), Vector3::down(), 0.5f);
    EXPECT_NEAR(vertical.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(vertical.y, 0.0f, 1e-5f);
}

TEST(MathVector3, SlerpWithZeroVectorIsLerp)
{
    const Vector3 b(0, 0, 2);
    // A zero vector has no angle to turn through, so only the straight blend is defined.
    EXPECT_EQ(Vector3::Slerp(Vector3::zero(), b, 0.5f), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::Slerp(b, Vector3::zero(), 0.25f), Vector3(0, 0, 1.5f));
    EXPECT_EQ(Vector3::Slerp(Vector3::zero(), Vector3::zero(), 0.5f), Vector3::zero());
    // Short but not zero: dividing by so small a length must not give infinities or NaN. The
    // expected length is (0.0001 + 2) / 2, about 1.
    const Vector3 tiny = Vector3::Slerp(Vector3(1e-4f, 0, 0), b, 0.5f);
    EXPECT_TRUE(std::isfinite(tiny.x) && std::isfinite(tiny.z));
    EXPECT_NEAR(tiny.magnitude(), 1.0f, 1e-3f);
}

TEST(MathVector3, RotateTowardsStepsByMaxAngleAndStopsAtTarget)
{
    const Vector3 target(0, 0, 2);
    Vector3 current(1, 0, 0);
    const float step = 30.0f * Mathf::Deg2Rad;
    // Angle and length move independently: 30 of the 90 degrees, and 0.1 of the way from length 1
    // to 2.
    current = Vector3::RotateTowards(current, target, step, 0.1f);
    EXPECT_NEAR(Vector3::Angle(current, Vector3::right()), 30.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(current, target), 60.0f, 1e-3f);
    EXPECT_NEAR(current.magnitude(), 1.1f, 1e-5f);
    EXPECT_NEAR(current.y, 0.0f, 1e-6f);
    // The angle needs two more steps and the length nine. The remaining ones check that it rests
    // on the target without drifting or passing it.
    for (int i = 0; i < 20; ++i) {
        current = Vector3::RotateTowards(current, target, step, 0.1f);
    }
    EXPECT_EQ(current, target);
    EXPECT_EQ(Vector3::RotateTowards(current, target, step, 0.1f), target);
    // A large step lands exactly on the direction; the length still moves at its own rate.
    ExpectNear(Vector3::RotateTowards(Vector3(3, 0, 0), target, 10.0f, 0.5f), Vector3(0, 0, 2.5f));
    // A negative angle turns away, but not beyond opposite.
    const Vector3 away = Vector3::RotateTowards(Vector3(1, 0, 1), Vector3(1, 0, 0), -10.0f, 0.0f);
    EXPECT_NEAR(Vector3::Angle(away, Vector3(1, 0, 0)), 180.0f, 1e-3f);
}

TEST(MathVector3, AnglesAndProjections)
{
    // The zero vector must give 0 and not NaN. In the last case the cosine is about 1 - 5e-7, only
    // a few float steps from 1, so an arccosine of it would miss the 1e-4 tolerance.
    const struct
    {
        Vector3 from, to;
        float angle;
    } cases[] = {
        {Vector3::right(), Vector3::forward(), 90}, {Vector3::right(), Vector3::left(), 180},
        {Vector3::zero(), Vector3::right(), 0},     {Vector3(1, 1, 0), Vector3(1, 0, 0), 45},
        {Vector3(2, 0, 0), Vector3(1, 0, 0), 0},    {Vector3(1, 0, 0), Vector3(1, 0.001f, 0), 0.0572958f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f) << c.from << " " << c.to;
    }
    // The sign depends on the axis: forward to right is positive about up. In 2D there is no axis,
    // and right to up is positive.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2::right(), Vector2(-1, -1)), 135.0f, 1e-4f);

    // The length of the second vector must cancel out: the dot product 8 over its squared length 4
    // gives 2, and 2 * (0, 2, 0) is (0, 4, 0).
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up()), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 4), 1), Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0.3f, 0.4f), 1), Vector3(0, 0.3f, 0.4f));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(0, 0, 10), 3), Vector3(0, 0, 3));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(0, 0, 10), 30), Vector3(0, 0, 10));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(MathVector3, ConvertsToAndFromVector2)
{
    // Written with = so that the conversion has to stay implicit. z becomes 0 on the way up and is
    // dropped on the way down.
    const Vector3 fromTwo = Vector2(1, 2);
    EXPECT_EQ(fromTwo, Vector3(1, 2, 0));
    const Vector2 fromThree = Vector3(1, 2, 3);
    EXPECT_EQ(fromThree, Vector2(1, 2));
    EXPECT_EQ(Vector3(1, 2, 3) * Vector3(2, 2, 2), Vector3(2, 4, 6));
    Vector3 v(1, 2, 3);
    v[2] = 7;
    EXPECT_EQ(v.z, 7.0f);
}

TEST(MathVector3, SmoothDampReachesTargetWithoutOvershoot)
{
    Vector3 value(0, 0, 0);
    // Carries the speed from one call to the next, so the same variable has to be passed on every
    // step.
    Vector3 velocity;
    const Vector3 target(3, 0, 4);
    for (int i = 0; i < 600; ++i) {
        value = Vector3::SmoothDamp(value, target, velocity, 0.2f, Mathf::Infinity, 1 / 60.0f);
        // Starting from the origin, this dot product is negative short of the target and positive
        // beyond it, so the limit forbids passing it. The 600 steps cover 10 seconds against a
        // smoothing time of 0.2.
        ASSERT_LE(Vector3::Dot(value - target, target), 1e-4f);
    }
    EXPECT_EQ(value, target);
}
