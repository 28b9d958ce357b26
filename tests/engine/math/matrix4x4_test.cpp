/*
 * Verifies matrix inversion, composition, point transforms and the camera and projection
 * conventions. Expected values come from a second route, such as applying scale, rotation and
 * translation by hand, so both routes must agree. The last test chains view and projection and
 * fixes the signs and depth range that rendering code relies on. Two helpers compare within a
 * tolerance, since rotations bring in float rounding.
 */
#include <gtest/gtest.h>

#include "engine/math/matrix4x4.h"

using vx::Matrix4x4;
using vx::Quaternion;
using vx::Vector3;

namespace {
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

void ExpectIdentity(const Matrix4x4& m)
{
    const Matrix4x4 id = Matrix4x4::identity();
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(m.m[i], id.m[i], 1e-5f) << "element " << i << "\n" << m;
    }
}
} // namespace

TEST(MathMatrix4x4, InverseTimesMatrixIsIdentity)
{
    // The cases go beyond plain placements: a mirroring scale of -1, and a perspective matrix
    // whose last row is not (0, 0, 0, 1), so an inverse that assumes an affine matrix would fail.
    // Both orders of the product are checked.
    const Matrix4x4 cases[] = {
        Matrix4x4::TRS(Vector3(1, -2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 0.5f, 3)),
        Matrix4x4::TRS(Vector3(100, 0, -50), Quaternion::Euler(-80, 190, 5), Vector3(-1, 1, 1)),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Matrix4x4::Ortho(-10, 10, -5, 5, 0.1f, 100),
        Matrix4x4::WorldToCamera(Vector3(0, 20, -10), Quaternion::Euler(60, 0, 0)),
    };
    for (const Matrix4x4& m : cases) {
        ExpectIdentity(m.inverse() * m);
        ExpectIdentity(m * m.inverse());
    }
    // A zero scale on y flattens space and makes the determinant 0. There is no inverse, and the
    // zero matrix is returned as the sign of that.
    Matrix4x4 singular = Matrix4x4::Scale(Vector3(1, 0, 1));
    EXPECT_EQ(singular.inverse(), Matrix4x4::zero());
    EXPECT_NEAR(Matrix4x4::Scale(Vector3(2, 3, 4)).determinant(), 24.0f, 1e-5f);
}

TEST(MathMatrix4x4, TrsMultiplyPointMatchesRotationScaleTranslate)
{
    const Vector3 pos(1, -2, 3);
    const Quaternion rot = Quaternion::Euler(10, 20, 30);
    const Vector3 scale(2, 0.5f, 3);
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    for (const Vector3 p : {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(-4, 0.5f, 7)}) {
        ExpectNear(m.MultiplyPoint(p), rot * Vector3::Scale(p, scale) + pos);
        ExpectNear(m.MultiplyPoint3x4(p), rot * Vector3::Scale(p, scale) + pos);
        // A vector is a direction, so it is scaled and rotated but the translation is left out.
        ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(p, scale));
    }
    EXPECT_FLOAT_EQ(m(0, 3), 1.0f);
    // Storage is column by column: index 13 is column 3, row 1, the y translation of -2. The call
    // operator takes row first, then column.
    EXPECT_FLOAT_EQ(m.m[13], -2.0f);
    EXPECT_EQ(m.GetPosition(), pos);
    EXPECT_EQ(m.transpose().transpose(), m);
    EXPECT_FLOAT_EQ(m.transpose()(3, 0), 1.0f);
}

TEST(MathMatrix4x4, ProductComposesRightFirst)
{
    const Matrix4x4 a = Matrix4x4::TRS(Vector3(5, 0, 0), Quaternion::Euler(0, 90, 0), Vector3::one());
    const Matrix4x4 b = Matrix4x4::TRS(Vector3(0, 1, 0), Quaternion::Euler(30, 0, 0), Vector3(2, 2, 2));
    const Vector3 p(1, 2, 3);
    // The right factor acts first: b moves the point, then a moves the result.
    ExpectNear((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)));
}

// A camera looking along its +z sees points ahead at negative view z, right as +x and up as +y
// in normalized device coordinates, with depth from -1 (near) to +1 (far).
TEST(MathMatrix4x4, CameraConventionProjectsLeftHandedWorldToGlClipSpace)
{
    const Vector3 camPos(0, 10, -10);
    const Quaternion camRot = Quaternion::LookRotation(Vector3(0, -1, 1));
    const Matrix4x4 view = Matrix4x4::WorldToCamera(camPos, camRot);
    // View space looks down -z while the world looks along +z, so the view matrix is the inverse
    // of the camera's placement with its z axis flipped, not of the plain placement.
    ExpectIdentity(view * Matrix4x4::TRS(camPos, camRot, Vector3(1, 1, -1)));

    const Vector3 ahead = camPos + camRot * Vector3(0, 0, 5);
    EXPECT_NEAR(view.MultiplyPoint(ahead).z, -5.0f, 1e-4f);

    const Matrix4x4 proj = Matrix4x4::Perspective(60, 2.0f, 1.0f, 100.0f);
    const Matrix4x4 viewProj = proj * view;
    // Only x and y are tested here; z is compared with itself because its value at distance 5 is
    // not the point.
    ExpectNear(viewProj.MultiplyPoint(ahead), Vector3(0, 0, viewProj.MultiplyPoint(ahead).z));
    EXPECT_NEAR(viewProj.MultiplyPoint(camPos + camRot * Vector3(0, 0, 1)).z, -1.0f, 1e-4f);
    // The far plane gets a wider tolerance than the near one.
    EXPECT_NEAR(viewProj.MultiplyPoint(camPos + camRot * Vector3(0, 0, 100)).z, 1.0f, 1e-3f);
    EXPECT_GT(viewProj.MultiplyPoint(camPos + camRot * Vector3(1, 0, 5)).x, 0.0f);
    EXPECT_GT(viewProj.MultiplyPoint(camPos + camRot * Vector3(0, 1, 5)).y, 0.0f);
    // The top edge of the frustum at fovY 60.
    const float halfHeight = 5.0f * std::tan(30.0f * vx::Mathf::Deg2Rad);
    // At distance 5 the half height is 5 * tan(30°), about 2.887, and must land on y = 1. The
    // aspect ratio of 2 affects x only.
    EXPECT_NEAR(viewProj.MultiplyPoint(camPos + camRot * Vector3(0, halfHeight, 5)).y, 1.0f, 1e-4f);

    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 50);
    // View z is negative ahead of the camera, so the near plane at 0.5 is passed as -0.5 and maps
    // to depth -1.
    ExpectNear(ortho.MultiplyPoint(Vector3(4, 2, -0.5f)), Vector3(1, 1, -1));
    ExpectNear(ortho.MultiplyPoint(Vector3(-4, -2, -50)), Vector3(-1, -1, 1));
}
