#pragma once
// The built-in meshes every front end provides, as indexed triangle lists in object space.
// Sizes follow the usual engine primitives, so a game's scales mean the same thing here:
//   Sphere   radius 0.5 at the origin
//   Cube     1 x 1 x 1, centred
//   Cylinder radius 0.5, y from -1 to 1 (height 2), capped
//   Capsule  radius 0.5, y from -1 to 1 (hemispheres centred at y = +-0.5)
//   Disc     radius 0.5 in the xz plane at y = 0, facing +y
//   Quad     1 x 1 in the xy plane at z = 0, facing -z (towards a camera looking along +z)
//   Cone     base radius 0.5 at y = 0, apex at y = 1
// Every triangle winds counter-clockwise about its outward normal in object coordinates.

#include "engine/render/mesh_renderer.h"

#include <cstdint>
#include <vector>

namespace vexlo::render {

struct MeshVertex
{
    float position[3];
    float normal[3];
    float uv[2];
};

struct MeshGeometry
{
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    bool closed = true; // back faces never show, so they can be culled
};

/// The geometry of a built-in mesh kind; Named (unknown to this front end) gives a cube.
MeshGeometry BuildMesh(vx::MeshKind kind);

} // namespace vexlo::render
