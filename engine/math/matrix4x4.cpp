/*
 * Implements the out-of-line part of a column-major 4x4 float matrix: builders for object, camera
 * and projection transforms, the product and comparison, inversion, point projection and text
 * output. The builders start from an all-zero or identity matrix and write just the elements that
 * differ, so anything left unset keeps that starting value. The camera matrix reuses the rotation
 * that TRS produces, while the determinant and the inverse share one cofactor routine that works
 * in double and narrows to float at the end. Nothing here keeps state between calls; each
 * operation returns a new value.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace vx {

Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion rot, Vector3 scale)
{
    // Normalizing first keeps a quaternion of another length from adding scale or skew to the
    // rotation terms below.
    const Quaternion q = rot.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Each rotation column is multiplied by one scale component, which is what makes scaling
    // happen before rotation. For a 90 degree turn about z, zz and wz are both 0.5, so m[0] is 0
    // and m[1] is scale.x: the local x axis lands on +y.
    r.m[0] = (1.0f - 2.0f * (yy + zz)) * scale.x;
    r.m[1] = 2.0f * (xy + wz) * scale.x;
    r.m[2] = 2.0f * (xz - wy) * scale.x;
    r.m[4] = 2.0f * (xy - wz) * scale.y;
    r.m[5] = (1.0f - 2.0f * (xx + zz)) * scale.y;
    r.m[6] = 2.0f * (yz + wx) * scale.y;
    r.m[8] = 2.0f * (xz + wy) * scale.z;
    r.m[9] = 2.0f * (yz - wx) * scale.z;
    r.m[10] = (1.0f - 2.0f * (xx + yy)) * scale.z;
    r.m[12] = pos.x;
    r.m[13] = pos.y;
    r.m[14] = pos.z;
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float zNear, float zFar)
{
    assert(aspect != 0.0f && zNear != zFar && "degenerate perspective");
    // Repeats the assert's test because asserts vanish under NDEBUG; release builds then get
    // identity instead of a division by zero.
    if (aspect == 0.0f || zNear == zFar) {
        return identity();
    }
    const float f = 1.0f / Mathf::Tan(fovY * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // These two terms map view z = -zNear to -1 and -zFar to 1 after the divide by w. With near 1
    // and far 3 they are -2 and -3: z = -1 gives 2 - 3 = -1 over w = 1, and z = -3 gives 6 - 3 = 3
    // over w = 3.
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Makes clip w equal to -z, the distance in front of the camera; r(3, 3) has to stay 0 for
    // that.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    assert(left != right && bottom != top && zNear != zFar && "degenerate ortho");
    if (left == right || bottom == top || zNear == zFar) {
        return identity();
    }
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    // Recentres the box after scaling: left 0 and right 4 give scale 0.5 and offset -1, so x = 0
    // maps to -1 and x = 4 to 1.
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::WorldToCamera(Vector3 position, Quaternion rotation)
{
    // Rigid inverse (R^T, -R^T p) with the z row negated.
    const Matrix4x4 pose = TRS(Vector3::zero(), rotation, Vector3::one());
    Matrix4x4 r = identity();
    for (int row = 0; row < 3; ++row) {
        const float sign = row == 2 ? -1.0f : 1.0f;
        for (int col = 0; col < 3; ++col) {
            // Swapping the indices transposes pose, which inverts it only because it was built
            // with unit scale and no translation.
            r(row, col) = sign * pose(col, row);
        }
        // With no rotation and the camera at z = 5, row 2 becomes -z + 5, so a point at z = 8 gets
        // view z = -3.
        r(row, 3) =
            -sign * (pose(0, row) * position.x + pose(1, row) * position.y + pose(2, row) * position.z);
    }
    return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a.m[k * 4 + row] * b.m[col * 4 + k];
            }
            r.m[col * 4 + row] = sum;
        }
    }
    return r;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b)
{
    for (int i = 0; i < 16; ++i) {
        // Float comparison rules apply: 0 equals -0, and a matrix holding a NaN is not equal even
        // to itself.
        if (a.m[i] != b.m[i]) {
            return false;
        }
    }
    return true;
}

Matrix4x4 Matrix4x4::transpose() const
{
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r.m[row * 4 + col] = m[col * 4 + row];
        }
    }
    return r;
}

// Adjugate by unrolled cofactor expansion, in double so that
// near-singular transforms still invert cleanly.
namespace {
// Holds the undivided adjugate in inv, in the matrix's own column-major layout; it becomes the
// inverse only once divided by det.
struct Inverse64
{
    double inv[16];
    double det;
};

Inverse64 Invert(const float* f)
{
    double a[16];
    for (int i = 0; i < 16; ++i) {
        a[i] = f[i];
    }
    Inverse64 r{};
    double* inv = r.inv;
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column: inv[0], inv[4], inv[8] and inv[12] are the cofactors of a[0]
    // to a[3], so the determinant needs no further minors.
    r.det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    return r;
}
} // namespace

float Matrix4x4::determinant() const
{
    return static_cast<float>(Invert(m).det);
}

Matrix4x4 Matrix4x4::inverse() const
{
    const Inverse64 adj = Invert(m);
    // Tested on the double value, before any narrowing to float. The limit is absolute: a uniform
    // scale of 0.001 has determinant 1e-9 and inverts, while 1e-11 has 1e-33 and yields zero. A
    // NaN determinant fails this test and spreads into the result.
    if (std::fabs(adj.det) < 1e-30) {
        return zero();
    }
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) {
        r.m[i] = static_cast<float>(adj.inv[i] / adj.det);
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    const Vector3 v = MultiplyPoint3x4(p);
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // An affine matrix gives w = 1, so the division changes nothing. Under a perspective matrix w
    // is 0 in the camera's own plane and negative behind it, where the division flips the signs of
    // x and y.
    if (w == 0.0f) {
        return v;
    }
    return v / w;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix)
{
    char text[96];
    for (int row = 0; row < 4; ++row) {
        // The newline goes before rows 1 to 3, so the output does not end with one.
        std::snprintf(text, sizeof text, "%s%.5f\t%.5f\t%.5f\t%.5f", row == 0 ? "" : "\n",
                      static_cast<double>(matrix(row, 0)), static_cast<double>(matrix(row, 1)),
                      static_cast<double>(matrix(row, 2)), static_cast<double>(matrix(row, 3)));
        out << text;
    }
    return out;
}

} // namespace vx
