/*
 * Keeps one disc for the whole program and pulls points outside it back to the rim, measuring in x
 * and z only.
 */
#include "game/core/arena_bounds.h"

#include <cmath>

namespace vexlo {
namespace {
vx::Vector3 center;
float radius = 0;
} // namespace

void ArenaBounds::Set(const vx::Vector3& c, float r)
{
    center = c;
    radius = r;
}

float ArenaBounds::Radius() { return radius; }
vx::Vector3 ArenaBounds::Center() { return center; }

vx::Vector3 ArenaBounds::Clamp(const vx::Vector3& p)
{
    if (radius <= 0) return p;
    const float dx = p.x - center.x, dz = p.z - center.z;
    const float d2 = dx * dx + dz * dz;
    if (d2 <= radius * radius) return p;
    // With the center at 0, radius 10 and an offset of (30, 40), d2 is 2500 and k is 0.2, giving
    // (6, 8).
    const float k = radius / std::sqrt(d2);
    return vx::Vector3(center.x + dx * k, p.y, center.z + dz * k);
}

} // namespace vexlo
