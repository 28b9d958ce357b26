// The window front end's built-in meshes: the renderer culls by winding, so every closed
// mesh must wind outwards all round (its signed volume is its real volume) and open ones
// must face the way their documented normal says.

#include "app/render/mesh_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vexlo::render::BuildMesh;
using vexlo::render::MeshGeometry;
using vx::MeshKind;

struct Vec
{
    double x, y, z;
};
Vec Sub(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec Cross(Vec a, Vec b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec Position(const MeshGeometry& g, int i)
{
    const float* p = g.vertices[size_t(g.indices[size_t(i)])].position;
    return {p[0], p[1], p[2]};
}

// Sum over triangles of a . (b x c) / 6: the enclosed volume when all faces wind outwards.
double SignedVolume(const MeshGeometry& g)
{
    double v = 0;
    for (size_t t = 0; t + 2 < g.indices.size(); t += 3)
        v += Dot(Position(g, int(t)), Cross(Position(g, int(t + 1)), Position(g, int(t + 2)))) / 6;
    return v;
}

// Every non-degenerate triangle winds counter-clockwise about its vertices' normals.
int TrianglesAgainstTheirNormals(const MeshGeometry& g)
{
    int wrong = 0;
    for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
        Vec a = Position(g, int(t)), b = Position(g, int(t + 1)), c = Position(g, int(t + 2));
        Vec face = Cross(Sub(b, a), Sub(c, a));
        if (Dot(face, face) < 1e-12) continue;
        Vec n{0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            const float* m = g.vertices[g.indices[t + size_t(k)]].normal;
            n = {n.x + m[0], n.y + m[1], n.z + m[2]};
        }
        if (Dot(face, n) <= 0) ++wrong;
    }
    return wrong;
}

TEST(RenderGeometry, ClosedMeshesWindOutwardsWithTheirDocumentedSize)
{
    const double pi = 3.14159265358979;
    struct Case
    {
        MeshKind kind;
        double volume;
    } cases[] = {
        {MeshKind::Sphere, 4.0 / 3 * pi * 0.125}, {MeshKind::Cube, 1},
        {MeshKind::Cylinder, pi * 0.25 * 2},      {MeshKind::Capsule, pi * 0.25 * 1 + 4.0 / 3 * pi * 0.125},
        {MeshKind::Cone, pi * 0.25 / 3},
    };
    for (const Case& c : cases) {
        MeshGeometry g = BuildMesh(c.kind);
        SCOPED_TRACE(vx::ToString(c.kind));
        ASSERT_TRUE(g.closed);
        ASSERT_EQ(g.indices.size() % 3, 0u);
        for (uint16_t i : g.indices)
            ASSERT_LT(i, g.vertices.size());
        EXPECT_EQ(TrianglesAgainstTheirNormals(g), 0);
        // Facets make a round mesh a little smaller than the true shape, never larger.
        double v = SignedVolume(g);
        EXPECT_GT(v, c.volume * 0.93);
        EXPECT_LT(v, c.volume * 1.001);
    }
}

TEST(RenderGeometry, OpenMeshesFaceTheirDocumentedWay)
{
    struct Case
    {
        MeshKind kind;
        Vec facing;
        double area;
    } cases[] = {
        {MeshKind::Disc, {0, 1, 0}, 3.14159265 * 0.25},
        {MeshKind::Quad, {0, 0, -1}, 1},
    };
    for (const Case& c : cases) {
        MeshGeometry g = BuildMesh(c.kind);
        SCOPED_TRACE(vx::ToString(c.kind));
        EXPECT_FALSE(g.closed);
        EXPECT_EQ(TrianglesAgainstTheirNormals(g), 0);
        double area = 0;
        for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
            Vec a = Position(g, int(t));
            area +=
                Dot(Cross(Sub(Position(g, int(t + 1)), a), Sub(Position(g, int(t + 2)), a)), c.facing) / 2;
        }
        EXPECT_GT(area, c.area * 0.99);
        EXPECT_LT(area, c.area * 1.001);
    }
}

} // namespace
