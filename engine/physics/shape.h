#pragma once
// World-space shapes as the physics world stores them: what a collider becomes once its
// transform (position, rotation, lossy scale) is applied, and the boxes that bound them.

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

#include <cstdint>
#include <cstring>

namespace vx {

enum class ShapeKind : uint8_t { Sphere, Capsule, Box };

/// An axis-aligned box; empty when min > max on any axis (so every overlap test fails).
struct Aabb
{
    Vector3 min;
    Vector3 max;
    bool Overlaps(const Aabb& o) const
    {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    /// The same answer, all six comparisons made with no branch: for hot filters whose outcome
    /// is unpredictable, where a branch would stall on most candidates.
    bool OverlapsBranchFree(const Aabb& o) const
    {
        return (min.x <= o.max.x) & (o.min.x <= max.x) & (min.y <= o.max.y) & (o.min.y <= max.y) &
               (min.z <= o.max.z) & (o.min.z <= max.z);
    }
};

/// Four float lanes in one register where the target has them (GCC and Clang vector
/// extensions; a target without SIMD lowers them to the same per-lane arithmetic in scalars).
typedef float Float4 __attribute__((vector_size(16)));
typedef int32_t Int4 __attribute__((vector_size(16)));

/// A box entry as lanes: a centre (x, y, z) and, in lane 3, the half extent of the cube around it.
inline Float4 LoadCentreExtent(const void* entry)
{
    Float4 v;
    std::memcpy(&v, entry, sizeof v);
    return v;
}

/// An Aabb in lanes (x, y, z; lane 3 unused), for testing many boxes against one with a few
/// instructions each. Every test makes the same six comparisons, on the same floats, as
/// Aabb::OverlapsBranchFree: the answers are identical.
struct AabbLanes
{
    Float4 min;
    Float4 max;
    static AabbLanes Of(const Aabb& b)
    {
        return {Float4{b.min.x, b.min.y, b.min.z, 0.0f}, Float4{b.max.x, b.max.y, b.max.z, 0.0f}};
    }
    /// Whether the box lo to hi (lanes x, y, z) overlaps this one, with no branch.
    bool Overlaps(Float4 lo, Float4 hi) const
    {
        const Int4 m = (min <= hi) & (lo <= max);
        return (m[0] & m[1] & m[2]) != 0;
    }
    /// The same for the box centre - extent to centre + extent of a box entry (see
    /// LoadCentreExtent): the bounds are computed as ProxyBox::box() computes them.
    bool OverlapsCentred(Float4 centreExtent) const
    {
        const float extent = centreExtent[3];
        return Overlaps(centreExtent - extent, centreExtent + extent);
    }
};

/// One collider in world space. Spheres use center and radius; capsules the segment
/// center +- segment with radius; boxes center, unit axes and half extents along them.
struct WorldShape
{
    ShapeKind kind = ShapeKind::Sphere;
    float radius = 0.0f;
    Vector3 center;
    Vector3 segment;
    Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 halfExtents;

    static WorldShape Sphere(Vector3 c, float r)
    {
        WorldShape s;
        s.center = c;
        s.radius = r;
        return s;
    }
    static WorldShape Capsule(Vector3 p0, Vector3 p1, float r)
    {
        WorldShape s;
        s.kind = ShapeKind::Capsule;
        s.center = (p0 + p1) * 0.5f;
        s.segment = (p1 - p0) * 0.5f;
        s.radius = r;
        return s;
    }
    static WorldShape Box(Vector3 c, Quaternion rotation, Vector3 half)
    {
        WorldShape s;
        s.kind = ShapeKind::Box;
        s.center = c;
        s.axes[0] = rotation * Vector3::right();
        s.axes[1] = rotation * Vector3::up();
        s.axes[2] = rotation * Vector3::forward();
        s.halfExtents = half;
        return s;
    }
};

/// The tightest axis-aligned box around the shape.
Aabb BoundsOf(const WorldShape& s);

} // namespace vx
