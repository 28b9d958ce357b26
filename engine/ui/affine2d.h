#pragma once
// A 2D affine map (rotation, scale, translation): how a UI element's local rectangle lands
// on the screen.

#include "engine/math/vector2.h"

namespace vx {

/// p -> (a x + c y + tx, b x + d y + ty); the columns (a, b) and (c, d) are the images of
/// the local x and y axes.
struct Affine2D
{
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(float s) { return {s, 0, 0, s, 0, 0}; }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }

    /// False (and `out` untouched) when the map is degenerate (a zero scale).
    bool InverseApply(Vector2 p, Vector2& out) const
    {
        const float det = Determinant();
        if (det > -1e-12f && det < 1e-12f) return false;
        const float x = p.x - tx, y = p.y - ty;
        out = {(d * x - c * y) / det, (-b * x + a * y) / det};
        return true;
    }

    friend Affine2D operator*(const Affine2D& m, const Affine2D& n)
    {
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
};

} // namespace vx
