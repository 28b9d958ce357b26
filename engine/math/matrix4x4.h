#pragma once
// 4x4 float matrix, column-major (m[col * 4 + row]) so that data() uploads to GL unchanged.
// Points are columns: M * p, and (A * B) * p == A * (B * p).
//
// Camera convention. The world is left-handed (camera looks along its +z); GL clip space is
// right-handed with the camera looking down -z. WorldToCamera(pos, rot) is
// inverse(TRS(pos, rot, (1, 1, -1))): the camera's local frame with z flipped, so a point in
// front of the camera gets a negative view z. Perspective and Ortho are the classic GL
// projections for that view space (near/far are positive distances, depth to [-1, 1]). The
// flip also turns the left-handed world into a right-handed view space, so nothing is mirrored.
// clip = Perspective(...) * WorldToCamera(camPos, camRot) * TRS(objPos, objRot, objScale) * p.

#include <cassert>
#include <iosfwd>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace vx {

/// Affine or projective transform; the default value is the zero matrix (identity() is explicit).
struct Matrix4x4
{
    float m[16] = {};

    /// Element at row, column (0..3 each).
    float& operator()(int row, int col)
    {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4 && "Matrix4x4 index out of range");
        return m[(col & 3) * 4 + (row & 3)];
    }
    float operator()(int row, int col) const
    {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4 && "Matrix4x4 index out of range");
        return m[(col & 3) * 4 + (row & 3)];
    }
    const float* data() const { return m; }

    static constexpr Matrix4x4 identity()
    {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }
    static constexpr Matrix4x4 zero() { return Matrix4x4{}; }

    /// Translation * rotation * scale: scales first, then rotates, then moves to pos.
    static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale);
    static Matrix4x4 Translate(Vector3 pos) { return TRS(pos, Quaternion::identity(), Vector3::one()); }
    static Matrix4x4 Rotate(Quaternion rot) { return TRS(Vector3::zero(), rot, Vector3::one()); }
    static Matrix4x4 Scale(Vector3 scale) { return TRS(Vector3::zero(), Quaternion::identity(), scale); }

    /// GL perspective projection for the view space above; fovY in degrees.
    static Matrix4x4 Perspective(float fovY, float aspect, float zNear, float zFar);
    /// GL orthographic projection for the view space above.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// View matrix of a camera at position with rotation: inverse(TRS(position, rotation, (1, 1, -1))).
    static Matrix4x4 WorldToCamera(Vector3 position, Quaternion rotation);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    /// Exact element-wise comparison.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

    /// General inverse; a singular matrix (|det| below 1e-30) gives the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    /// Full projective transform of a point, divided by w (w == 0 leaves the division out).
    Vector3 MultiplyPoint(Vector3 p) const;
    /// Affine transform of a point: the bottom row is ignored.
    Vector3 MultiplyPoint3x4(Vector3 p) const
    {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    /// Transforms a direction: no translation.
    Vector3 MultiplyVector(Vector3 v) const
    {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    /// The translation part (column 3).
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
};

/// Prints the four rows.
std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix);

} // namespace vx
