#include "game/ai/capsule_probes.h"

#include "engine/physics/collider.h"
#include "engine/physics/narrow_phase.h"
#include "engine/physics/queries.h"

#include <cmath>

namespace vexlo {

using vx::Vector3;

namespace {

float DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b)
{
    const Vector3 ab = b - a;
    const float len2 = Vector3::Dot(ab, ab);
    float t = len2 > 1e-12f ? Vector3::Dot(p - a, ab) / len2 : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return (p - (a + ab * t)).magnitude();
}

} // namespace

CapsuleProbes::CapsuleProbes(int capacity) : candidates(size_t(capacity > 1 ? capacity : 1)) {}

void CapsuleProbes::Begin(float r, int mask)
{
    count = 0;
    radius = r;
    layerMask = mask;
    pending = true;
    gatheredOk = false;
    found = 0;
}

int CapsuleProbes::Add(const Vector3& from, const Vector3& to)
{
    if (count >= MaxProbes) return -1;
    probes[count] = {from, to};
    pending = true;
    return count++;
}

void CapsuleProbes::Gather()
{
    pending = false;
    gatheredOk = false;
    found = 0;
    // With manual sync the world may hold poses older than the transforms that the tests below
    // read; only the engine's own query sees what it sees.
    if (count == 0 || !vx::Physics::autoSyncTransforms()) return;
    // One capsule holding every probe: its axis joins the mean start to the mean end, and its
    // radius reaches the farthest probe end point (distance to a segment is convex, so whole
    // probe segments lie within it), plus a margin for rounding so that nothing a probe touches
    // is left out.
    Vector3 a, b;
    for (int i = 0; i < count; ++i) {
        a += probes[i].from;
        b += probes[i].to;
    }
    a = a / float(count);
    b = b / float(count);
    float reach = 0;
    for (int i = 0; i < count; ++i) {
        reach = std::fmax(reach, DistanceToSegment(probes[i].from, a, b));
        reach = std::fmax(reach, DistanceToSegment(probes[i].to, a, b));
    }
    const float hull = (reach + radius) * 1.001f + 1e-3f;
    const int capacity = int(candidates.size());
    found = vx::Physics::OverlapCapsuleNonAlloc(a, b, hull, candidates.data(), capacity, layerMask);
    // A full buffer may have dropped colliders a probe touches.
    gatheredOk = found < capacity;
}

bool CapsuleProbes::Blocked(int index)
{
    if (index < 0 || index >= count) return false;
    if (pending) Gather();
    const Probe& p = probes[index];
    if (!gatheredOk) return vx::Physics::CheckCapsule(p.from, p.to, radius, layerMask);
    // The same shape and the same exact test as the engine's capsule check.
    const vx::WorldShape probe = vx::WorldShape::Capsule(p.from, p.to, radius);
    for (int i = 0; i < found; ++i)
        if (vx::ShapesOverlap(probe, candidates[size_t(i)]->worldShape())) return true;
    return false;
}

} // namespace vexlo
