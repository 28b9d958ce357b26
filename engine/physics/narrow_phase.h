#pragma once
// Narrow phase: exact overlap and ray tests between world shapes. Touching (distance exactly
// zero) does not count as overlapping.

#include "engine/physics/shape.h"

namespace vx {

/// Where two overlapping shapes meet: a point on or between their surfaces and the unit normal
/// pointing from b toward a (the way a would be pushed out). Box-box contacts are approximate:
/// the normal is the axis of least penetration and the point lies between the two boxes.
struct ContactGeometry
{
    Vector3 point;
    Vector3 normal{0, 1, 0};
    float separation = 0.0f; // negative penetration depth (approximate for boxes)
};

/// True when a and b overlap; fills `contact` when given.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b, ContactGeometry* contact = nullptr);

/// ShapesOverlap for two spheres, without building their shapes.
bool SpheresOverlap(Vector3 ca, float ra, Vector3 cb, float rb, ContactGeometry* contact = nullptr);

/// The first entry of a ray (unit direction) into the shape within maxDistance. A ray that
/// starts inside the shape or on its surface reports nothing.
bool RaycastShape(const WorldShape& s, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                  Vector3& normal);

/// Entry distance of a ray into a box (the slab test); false when the ray misses it within
/// [0, maxDistance]. A start inside counts as entering at 0. Inline: queries run it per candidate.
inline bool RayHitsAabb(const Aabb& box, Vector3 origin, Vector3 invDirection, float maxDistance,
                        float& entry)
{
    float t0 = 0.0f, t1 = maxDistance;
    for (int i = 0; i < 3; ++i) {
        float ta = (box.min[i] - origin[i]) * invDirection[i];
        float tb = (box.max[i] - origin[i]) * invDirection[i];
        if (ta > tb) {
            const float swap = ta;
            ta = tb;
            tb = swap;
        }
        // NaN (0 * inf on a parallel axis through the slab's plane) keeps the interval open.
        if (ta > t0) t0 = ta;
        if (tb < t1) t1 = tb;
        if (t0 > t1) return false;
    }
    entry = t0;
    return true;
}

} // namespace vx
