#pragma once
// Narrow phase: exact overlap and ray tests between world shapes. Touching (distance exactly
// zero) does not count as overlapping.

#include "engine/physics/shape.h"

namespace vx {

/// Where two overlapping shapes meet: a point on or between their surfaces and the unit normal
/// pointing from b toward a (the way a would be pushed out). Box-box contacts are approximate:
/// the normal is the axis of least penetration and the point lies between the two boxes.
struct ContactGeometry {
    Vector3 point;
    Vector3 normal{0, 1, 0};
    float separation = 0.0f; // negative penetration depth (approximate for boxes)
};

/// True when a and b overlap; fills `contact` when given.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b, ContactGeometry* contact = nullptr);

/// The first entry of a ray (unit direction) into the shape within maxDistance. A ray that
/// starts inside the shape or on its surface reports nothing.
bool RaycastShape(const WorldShape& s, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                  Vector3& normal);

/// Entry distance of a ray into a box (the slab test); false when the ray misses it within
/// [0, maxDistance]. A start inside counts as entering at 0.
bool RayHitsAabb(const Aabb& box, Vector3 origin, Vector3 invDirection, float maxDistance, float& entry);

} // namespace vx
