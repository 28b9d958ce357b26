/*
 * Checks the engine's quaternion against directions that can be worked out by hand and against its
 * own operations, with angles in degrees. Results are compared in two ways: by turning a vector
 * and looking at where it lands, or by asking whether two quaternions give the same turn. The
 * early tests pin down the turning direction, the order of composition and the Euler order, and
 * the expected values in the later ones rest on those conventions. The tests share helpers but no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"

using vx::Quaternion;
using vx::Vector3;

namespace {
// The tolerance is absolute and applies to each component by itself, so checks on longer vectors
// or longer chains of operations pass a wider one.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

::testing::AssertionResult SameRotation(Quaternion a, Quaternion b)
{
    // q and -q count as equal here, although == tells them apart. The angle in the failure message
    // shows whether a miss is rounding or a wrong turn.
    if (Quaternion::SameRotation(a, b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << a << " vs " << b << " (" << Quaternion::Angle(a, b) << " deg apart)";
}

float Wrap(float degrees)
{
    // fmod keeps the sign of its input: 720 gives 0, but -30 stays -30 and needs the added turn to
    // become 330. A tiny negative input can round up to exactly 360, so callers must compare
    // around the circle.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}
} // namespace

TEST(MathQuaternion, PositiveAnglesTurnClockwiseLookingDownTheAxis)
{
    // Fixes the signs: positive yaw takes forward to right, positive pitch tips forward down,
    // positive roll lifts right to up.
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    ExpectNear(Quaternion::identity() * Vector3(1, 2, 3), Vector3(1, 2, 3));
}

TEST(MathQuaternion, CompositionAppliesRightOperandFirst)
{
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // Pitch first sends forward to down, and yaw about the vertical leaves it there. In the other
    // order yaw sends forward to right, which is the pitch axis, so pitch changes nothing.
    ExpectNear((yaw * pitch) * Vector3::forward(), Vector3::down());
    ExpectNear((pitch * yaw) * Vector3::forward(), Vector3::right());
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 50, 60);
    for (const Vector3 v : {Vector3(1, 2, 3), Vector3::up(), Vector3(-4, 0.5f, 2)}) {
        ExpectNear((a * b) * v, a * (b * v), 1e-4f);
    }
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity()));
}

TEST(MathQuaternion, EulerAppliesZThenXThenY)
{
    // Read the product from the right: roll 60, then pitch -40, then yaw 50. Euler takes its
    // arguments as x, y, z, which is not the order in which they are applied.
    const Quaternion composed = Quaternion::AngleAxis(50, Vector3::up()) *
                                Quaternion::AngleAxis(-40, Vector3::right()) *
                                Quaternion::AngleAxis(60, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(-40, 50, 60), composed));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3(-40, 50, 60)), composed));
}

TEST(MathQuaternion, EulerAnglesRoundTrip)
{
    // Every x lies strictly between -90 and 90, where the angles have a single answer up to full
    // turns, so they can be compared one by one. 89 and -89.5 come close to the limit, and 720 and
    // -90 exercise the wrapping.
    const Vector3 table[] = {{0, 0, 0},      {10, 20, 30},        {45, -30, 170}, {-80, 300, 5},
                             {89, 10, 10},   {-89.5f, 0, 1},      {30, 180, 270}, {0, 359, 0},
                             {5, 0, 180},    {1e-3f, 2e-3f, 0},   {60, 720, -45}, {0, -90, 0},
                             {-45, 45, -45}, {12.5f, 200, 359.9f}};
    for (const Vector3& angles : table) {
        const Quaternion q = Quaternion::Euler(angles);
        const Vector3 back = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // Angles come back in a half-open range, so -30 must return as 330 and a full turn as
            // 0, not 360.
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
            const float diff = std::fabs(Wrap(back[i]) - Wrap(angles[i]));
            // Takes the shorter way round the circle: 359.999 against 0 differs by 0.001, not by
            // 359.999.
            EXPECT_LT(std::fmin(diff, 360.0f - diff), 2e-3f) << angles << " -> " << back;
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q)) << angles;
    }
}

TEST(MathQuaternion, EulerAnglesOfAmbiguousRotationsGiveTheSameRotation)
{
    // At or beyond 90 degrees of pitch several triples describe one turn: (120, 0, 0) equals (60,
    // 180, 180). The rotation is therefore compared, not the angles.
    const Vector3 table[] = {{120, 0, 0},   {180, 0, 0}, {90, 30, 20},
                             {-90, 10, 70}, {90, 0, 0},  {200, 100, 45}};
    for (const Vector3& angles : table) {
        const Quaternion q = Quaternion::Euler(angles);
        const Vector3 back = q.eulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q)) << angles << " -> " << back;
        // Pitch must come back within 90 degrees of level, as 0 to 90 or 270 to 360, so 120 may
        // not be returned unchanged.
        EXPECT_TRUE(back.x <= 90.0f + 1e-3f || back.x >= 270.0f - 1e-3f) << back;
    }
    // At pitch 90, yaw and roll turn about the same line and only their difference counts: (90,
    // 30, 20) is the same turn as (90, 10, 0). This expects the whole of it in yaw, with roll 0.
    ExpectNear(Quaternion::Euler(90, 30, 0).eulerAngles(), Vector3(90, 30, 0), 1e-3f);
}

TEST(MathQuaternion, LookRotationMapsForwardAndKeepsUp)
{
    const Vector3 directions[] = {Vector3::forward(),         Vector3::right(), Vector3(1, 0, 1),
                                  Vector3(0.3f, -0.5f, 0.8f), Vector3::back(),  Vector3(1, 1, 1),
                                  Vector3(-2, 0.1f, -0.3f)};
    for (const Vector3& dir : directions) {
        const Quaternion q = Quaternion::LookRotation(dir);
        ExpectNear(q * Vector3::forward(), dir.normalized());
        const Vector3 up = q * Vector3::up();
        // Together these rule out any roll: up must not point below the horizon, right must stay
        // level, and up must lie in the vertical plane through dir. No direction in the list is
        // vertical, so the cross product is never zero.
        EXPECT_GT(up.y, 0.0f) << dir;
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f) << dir;
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(Vector3::up(), dir).normalized()), 0.0f, 1e-5f) << dir;
    }
    const Quaternion leaning = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    ExpectNear(leaning * Vector3::up(), Vector3::right());
    // The up hint need be neither unit length nor perpendicular. Removing its part along forward
    // leaves (0, 7, 0), which is plain up.
    ExpectNear(Quaternion::LookRotation(Vector3(0, 0, 5), Vector3(0, 7, 2)) * Vector3::up(), Vector3::up());
}

TEST(MathQuaternion, LookRotationDegenerateCasesStayValid)
{
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
    // The default up is parallel to this direction, so their cross product is zero and gives no
    // right axis. The expected result is a pure pitch that leaves right where it was.
    const Quaternion lookUp = Quaternion::LookRotation(Vector3::up());
    ExpectNear(lookUp * Vector3::forward(), Vector3::up());
    EXPECT_TRUE(SameRotation(lookUp, Quaternion::Euler(-90, 0, 0)));
    const Quaternion lookDown = Quaternion::LookRotation(Vector3(0, -3, 0));
    ExpectNear(lookDown * Vector3::forward(), Vector3::down());
    ExpectNear(lookDown * Vector3::right(), Vector3::right());
}

TEST(MathQuaternion, FromToRotation)
{
    // The last three pairs are exact opposites, where the cross product is zero and many axes
    // would serve. Lengths differ too, so both sides are normalized before comparing.
    const Vector3 pairs[][2] = {{Vector3::forward(), Vector3::right()},
                                {Vector3(1, 2, 3), Vector3(-3, 0.5f, 1)},
                                {Vector3::forward(), Vector3::back()},
                                {Vector3::up(), Vector3(0, -2, 0)},
                                {Vector3(1, 1, 0), Vector3(-1, -1, 0)}};
    for (const auto& pair : pairs) {
        ExpectNear(Quaternion::FromToRotation(pair[0], pair[1]) * pair[0].normalized(), pair[1].normalized(),
                   1e-5f);
    }
    // A half turn about right would also take forward to back, but would leave up pointing down.
    // This pins the choice to a turn about up.
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::up(),
               Vector3::up());
    EXPECT_TRUE(
        SameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity()));
}

TEST(MathQuaternion, SlerpClampsAndUnclampedKeepsTurning)
{
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
    // Beyond the ends the turn goes on at the same rate: 1.5 * 90 is 135, and -0.5 * 90 is -45.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 135, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0, -45, 0)));
    // The shorter arc: 270 degrees one way is 90 the other.
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 270, 0), 0.5f), Quaternion::Euler(0, -45, 0)));
    // Halfway, a normalized straight-line blend meets the arc by symmetry, so Lerp can be held to
    // Slerp's answer. Other fractions would not match.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // So close together that the cosine of the half angle rounds to 1 in float, which is where
    // dividing by the sine of the angle would break down.
    const Quaternion near = Quaternion::Euler(0, 0.01f, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, near, 0.5f), Quaternion::Euler(0, 0.005f, 0)));
}

TEST(MathQuaternion, RotateTowardsStepsAndLandsOnTarget)
{
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    Quaternion q = Quaternion::identity();
    q = Quaternion::RotateTowards(q, target, 30);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::identity()), 30.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, 30, 0)));
    q = Quaternion::RotateTowards(q, target, 30);
    q = Quaternion::RotateTowards(q, target, 30);
    // The third step covers the last 30 degrees. Comparing with == also demands the target's own
    // sign, not its negated twin.
    EXPECT_TRUE(q == target);
    EXPECT_TRUE(Quaternion::RotateTowards(q, target, 30) == target);
    EXPECT_TRUE(Quaternion::RotateTowards(Quaternion::Euler(10, 20, 30), target, 1000) == target);
}

TEST(MathQuaternion, AngleDotAndAxis)
{
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 50, 0)), 40.0f, 1e-3f);
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    EXPECT_FALSE(q == negated);
    EXPECT_TRUE(Quaternion::SameRotation(q, negated));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(180, 0, 0)), 180.0f, 1e-3f);

    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(75, Vector3(1, 2, -1)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    ExpectNear(axis, Vector3(1, 2, -1).normalized());
    // With no turn any axis is as good as another, so only the angle is checked.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion(0, 0, 0, 2).normalized(), Quaternion::identity()));
}
