#pragma once
// World-space shapes as the physics world stores them: what a collider becomes once its
// transform (position, rotation, lossy scale) is applied, and the boxes that bound them.

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

#include <cstdint>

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
