#include "app/render/mesh_geometry.h"

#include <cmath>

namespace vexlo::render {

namespace {

constexpr float kPi = 3.14159265358979f;

void Add(MeshGeometry& g, float px, float py, float pz, float nx, float ny, float nz, float u, float v)
{
    g.vertices.push_back({{px, py, pz}, {nx, ny, nz}, {u, v}});
}

// Quads of a (rows + 1) x (cols + 1) vertex grid starting at `base`, counter-clockwise about
// (column step) x (row step), or about the opposite when `flip` is set.
void GridIndices(MeshGeometry& g, uint16_t base, int rows, int cols, bool flip)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            auto a = uint16_t(base + r * (cols + 1) + c);
            auto b = uint16_t(a + 1);
            auto d = uint16_t(a + cols + 1);
            auto e = uint16_t(d + 1);
            if (flip)
                g.indices.insert(g.indices.end(), {a, d, b, b, d, e});
            else
                g.indices.insert(g.indices.end(), {a, b, d, b, e, d});
        }
}

// A surface of revolution around y, rings from the top down: `profile(t, radius, y, nr, ny)`
// gives the ring at t in [0, 1] and its outward normal in the (radial, y) plane.
template <class Profile> void Revolve(MeshGeometry& g, int rings, int segments, Profile profile)
{
    auto base = uint16_t(g.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        float t = float(r) / float(rings);
        float radius, y, nr, ny;
        profile(t, radius, y, nr, ny);
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * float(s) / float(segments);
            float c = std::cos(a), si = std::sin(a);
            Add(g, radius * c, y, radius * si, nr * c, ny, nr * si, float(s) / float(segments), 1 - t);
        }
    }
    // Round by increasing angle (x towards z) crossed with down the rings points outwards.
    GridIndices(g, base, rings, segments, false);
}

// A flat cap at height y facing up (+1) or down (-1).
void Cap(MeshGeometry& g, float y, float facing, int segments)
{
    auto centre = uint16_t(g.vertices.size());
    Add(g, 0, y, 0, 0, facing, 0, 0.5f, 0.5f);
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * kPi * float(s) / float(segments);
        float c = std::cos(a), si = std::sin(a);
        Add(g, 0.5f * c, y, 0.5f * si, 0, facing, 0, 0.5f + 0.5f * c, 0.5f + 0.5f * si);
    }
    for (int s = 0; s < segments; ++s) {
        auto a = uint16_t(centre + 1 + s), b = uint16_t(centre + 2 + s);
        // Increasing angle turns from +x towards +z: clockwise seen from +y.
        if (facing > 0)
            g.indices.insert(g.indices.end(), {centre, b, a});
        else
            g.indices.insert(g.indices.end(), {centre, a, b});
    }
}

MeshGeometry Sphere()
{
    MeshGeometry g;
    Revolve(g, 12, 20, [](float t, float& radius, float& y, float& nr, float& ny) {
        float phi = t * kPi;
        nr = std::sin(phi);
        ny = std::cos(phi);
        radius = 0.5f * nr;
        y = 0.5f * ny;
    });
    return g;
}

MeshGeometry Capsule()
{
    MeshGeometry g;
    // Half the rings on each hemisphere; the straight side is the band between them.
    const int half = 8;
    Revolve(g, 2 * half + 1, 20, [](float t, float& radius, float& y, float& nr, float& ny) {
        int ring = int(std::lround(t * float(2 * half + 1)));
        bool top = ring <= half;
        float phi = top ? float(ring) / float(half) * kPi / 2
                        : kPi / 2 + float(ring - half - 1) / float(half) * kPi / 2;
        nr = std::sin(phi);
        ny = std::cos(phi);
        radius = 0.5f * nr;
        y = 0.5f * ny + (top ? 0.5f : -0.5f);
    });
    return g;
}

MeshGeometry Cylinder()
{
    MeshGeometry g;
    Revolve(g, 1, 24, [](float t, float& radius, float& y, float& nr, float& ny) {
        radius = 0.5f;
        y = 1 - 2 * t;
        nr = 1;
        ny = 0;
    });
    Cap(g, 1, 1, 24);
    Cap(g, -1, -1, 24);
    return g;
}

MeshGeometry Cone()
{
    MeshGeometry g;
    const float slope = 0.5f / std::sqrt(1.25f);
    Revolve(g, 1, 24, [slope](float t, float& radius, float& y, float& nr, float& ny) {
        radius = 0.5f * t;
        y = 1 - t;
        nr = 1 / std::sqrt(1.25f);
        ny = slope;
    });
    Cap(g, 0, -1, 24);
    return g;
}

MeshGeometry Cube()
{
    MeshGeometry g;
    // Each face: normal n and two in-face axes u, v.
    const float faces[6][9] = {
        {1, 0, 0, 0, 0, 1, 0, 1, 0},  {-1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 1, 0, 1, 0, 0, 0, 0, -1},
        {0, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 1, 0},  {0, 0, -1, 0, 1, 0, 1, 0, 0},
    };
    for (const auto& f : faces) {
        auto base = uint16_t(g.vertices.size());
        for (int k = 0; k < 4; ++k) {
            float su = (k == 1 || k == 2) ? 0.5f : -0.5f;
            float sv = (k >= 2) ? 0.5f : -0.5f;
            float p[3];
            for (int i = 0; i < 3; ++i)
                p[i] = 0.5f * f[i] + su * f[3 + i] + sv * f[6 + i];
            Add(g, p[0], p[1], p[2], f[0], f[1], f[2], su + 0.5f, sv + 0.5f);
        }
        // Corners run -u-v, +u-v, +u+v, -u+v: counter-clockwise about u x v.
        const float* u = f + 3;
        const float* v = f + 6;
        float handed = f[0] * (u[1] * v[2] - u[2] * v[1]) + f[1] * (u[2] * v[0] - u[0] * v[2]) +
                       f[2] * (u[0] * v[1] - u[1] * v[0]);
        auto b1 = uint16_t(base + 1), b2 = uint16_t(base + 2), b3 = uint16_t(base + 3);
        if (handed > 0)
            g.indices.insert(g.indices.end(), {base, b1, b2, base, b2, b3});
        else
            g.indices.insert(g.indices.end(), {base, b2, b1, base, b3, b2});
    }
    return g;
}

MeshGeometry Disc()
{
    MeshGeometry g;
    Cap(g, 0, 1, 64);
    g.closed = false;
    return g;
}

MeshGeometry Quad()
{
    MeshGeometry g;
    Add(g, -0.5f, -0.5f, 0, 0, 0, -1, 0, 0);
    Add(g, 0.5f, -0.5f, 0, 0, 0, -1, 1, 0);
    Add(g, 0.5f, 0.5f, 0, 0, 0, -1, 1, 1);
    Add(g, -0.5f, 0.5f, 0, 0, 0, -1, 0, 1);
    // Seen from -z, +x runs to the left: (0, 2, 1) is counter-clockwise about -z.
    g.indices = {0, 2, 1, 0, 3, 2};
    g.closed = false;
    return g;
}

} // namespace

MeshGeometry BuildMesh(vx::MeshKind kind)
{
    switch (kind) {
    case vx::MeshKind::Sphere:
        return Sphere();
    case vx::MeshKind::Cube:
        return Cube();
    case vx::MeshKind::Cylinder:
        return Cylinder();
    case vx::MeshKind::Disc:
        return Disc();
    case vx::MeshKind::Quad:
        return Quad();
    case vx::MeshKind::Capsule:
        return Capsule();
    case vx::MeshKind::Cone:
        return Cone();
    case vx::MeshKind::Named:
        break;
    }
    return Cube();
}

} // namespace vexlo::render
