#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/narrow_phase.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace vx {

Rigidbody* RaycastHit::rigidbody() const
{
    return collider ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const
{
    if (!collider) return nullptr;
    if (Rigidbody* b = rigidbody()) return &b->transform();
    return &collider->transform();
}

// --- the world's query side --------------------------------------------------------------------

bool PhysicsWorld::LayerPasses(uint32_t p, int layerMask) const
{
    return (uint32_t(layerMask) >> records[p].layer) & 1u;
}

bool PhysicsWorld::RayMeets(uint32_t p, const Vector3& origin, const Vector3& inverseDirection,
                            float maxDistance, float& entry) const
{
    return RayHitsAabb(boxes[p].box(), origin, inverseDirection, maxDistance, entry) &&
           ((records[p].shapeBits & ShapeSphere) ||
            RayHitsAabb(exactBounds[p], origin, inverseDirection, maxDistance, entry));
}

void PhysicsWorld::KeepLayer(int layerMask)
{
    const size_t n = candidates.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        if (LayerPasses(candidates[i].proxy, layerMask)) candidates[kept++] = candidates[i];
    }
    candidates.resize(kept);
}

int PhysicsWorld::Overlap(const WorldShape& shape, int layerMask, QueryTriggerInteraction qti,
                          Collider** results, int capacity)
{
    assert(capacity >= 0 && (results || capacity == 0) && "overlap result buffer");
    if (capacity <= 0 || !results) return 0;
    SyncIfAutomatic();
    const bool hitTriggers = HitTriggers(qti);
    const Aabb box = BoundsOf(shape);
    NextEpoch();
    WorldShape scratch; // a sphere candidate's shape, built from its box entry
    candidates.clear();
    // Gathered first, then filtered by their box entries without a branch on the outcome (most
    // fail it: the search covers whole cells), as pair finding does; the few kept are looked at
    // further. A repeat is dropped by the epoch once it passed.
    nearIds.clear();
    grid.ForEachNear(box, [&](uint32_t j) {
        nearIds.push_back(j);
        return true;
    });
    uint32_t* const ids = nearIds.data();
    for (uint32_t j : nearIds) __builtin_prefetch(&boxes[j]);
    const size_t kept = KeepNear(ids, nearIds.size(), box);
    for (size_t c = 0; c < kept; ++c) {
        const uint32_t j = ids[c];
        if (records[j].epoch == epoch) continue;
        records[j].epoch = epoch;
        if (!BoxMeets(j, box) || !TriggerPasses(j, hitTriggers) || !LayerPasses(j, layerMask)) continue;
        if (ShapesOverlap(shape, ShapeOf(j, scratch))) candidates.push_back({0.0f, instanceIds[j], j, {}});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& x, const Candidate& y) { return x.id < y.id; });
    const int count = std::min(capacity, int(candidates.size()));
    for (int k = 0; k < count; ++k)
        results[k] = colliders[candidates[size_t(k)].proxy];
    return count;
}

bool PhysicsWorld::Check(const WorldShape& shape, int layerMask, QueryTriggerInteraction qti)
{
    SyncIfAutomatic();
    const bool hitTriggers = HitTriggers(qti);
    const Aabb box = BoundsOf(shape);
    NextEpoch();
    WorldShape scratch; // a sphere candidate's shape, built from its box entry
    bool found = false;
    grid.ForEachNear(box, [&](uint32_t j) {
        // The box first: most candidates fail it, and then their record is never read (a
        // repeat fails or passes it again, and is dropped by the epoch once it passed).
        if (!BoxMeets(j, box)) return true;
        if (records[j].epoch == epoch) return true;
        records[j].epoch = epoch;
        if (!TriggerPasses(j, hitTriggers) || !LayerPasses(j, layerMask)) return true;
        found = ShapesOverlap(shape, ShapeOf(j, scratch));
        return !found;
    });
    return found;
}

// Walks the grid cells the ray crosses in order (a 2D DDA over x, z), clipped to the cells
// ever occupied, calling visit(proxy) for the proxies of each cell's 3x3 neighbourhood (a loose
// proxy binned beside the ray may reach into it) and for the large ones. Each step adds only
// the strip of three cells its new neighbourhood does not share with the last one. The walk
// stops at the first cell entered beyond `cutoff`, which visit may shrink as hits come in: a
// proxy hit at distance t is in the neighbourhood of the cell the ray is in at t, entered
// before t.
template <class Fn> void PhysicsWorld::WalkRay(Vector3 o, Vector3 d, float cutoff, Fn&& visit)
{
    float* limit = &cutoff;
    grid.ForEachLarge([&](uint32_t j) { return visit(j, *limit); });
    const CellRange& r = grid.occupied();
    if (r.empty()) return;
    const float cs = GridBroadphase::CellSize;
    const float lo[2] = {float(r.x0) * cs, float(r.z0) * cs};
    const float hi[2] = {float(r.x1 + 1) * cs, float(r.z1 + 1) * cs};
    const float od[2] = {o.x, o.z}, dd[2] = {d.x, d.z};
    float t0 = 0.0f, t1 = cutoff;
    for (int a = 0; a < 2; ++a) {
        if (dd[a] == 0.0f) {
            if (od[a] < lo[a] || od[a] > hi[a]) return;
            continue;
        }
        float ta = (lo[a] - od[a]) / dd[a], tb = (hi[a] - od[a]) / dd[a];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::fmax(t0, ta);
        t1 = std::fmin(t1, tb);
    }
    if (t0 > t1) return;
    const Vector3 start = o + d * t0;
    int32_t cx = std::clamp(GridBroadphase::CellOf(start.x), r.x0, r.x1);
    int32_t cz = std::clamp(GridBroadphase::CellOf(start.z), r.z0, r.z1);
    const int32_t stepX = d.x > 0.0f ? 1 : -1, stepZ = d.z > 0.0f ? 1 : -1;
    const float inf = Mathf::Infinity;
    float tMaxX = d.x != 0.0f ? (float(cx + (d.x > 0.0f ? 1 : 0)) * cs - o.x) / d.x : inf;
    float tMaxZ = d.z != 0.0f ? (float(cz + (d.z > 0.0f ? 1 : 0)) * cs - o.z) / d.z : inf;
    const float dX = d.x != 0.0f ? cs / std::fabs(d.x) : inf, dZ = d.z != 0.0f ? cs / std::fabs(d.z) : inf;
    auto cell = [&](int32_t x, int32_t z) {
        return grid.ForEachInCell(x, z, [&](uint32_t j) { return visit(j, *limit); });
    };
    for (int32_t z = cz - 1; z <= cz + 1; ++z)
        for (int32_t x = cx - 1; x <= cx + 1; ++x)
            if (!cell(x, z)) return;
    float tEnter = t0;
    for (;;) {
        const bool alongX = tMaxX < tMaxZ;
        if (alongX) {
            tEnter = tMaxX;
            tMaxX += dX;
            cx += stepX;
        } else {
            tEnter = tMaxZ;
            tMaxZ += dZ;
            cz += stepZ;
        }
        if (tEnter > *limit || tEnter > t1 || tEnter == inf || !r.Contains(cx, cz)) return;
        for (int32_t k = -1; k <= 1; ++k)
            if (!(alongX ? cell(cx + stepX, cz + k) : cell(cx + k, cz + stepZ))) return;
    }
}

bool PhysicsWorld::RaycastClosest(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                  QueryTriggerInteraction qti, RaycastHit& hit)
{
    const Vector3 d = direction.normalized();
    if (d.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    SyncIfAutomatic();
    const bool hitTriggers = HitTriggers(qti);
    const Vector3 inv{1.0f / d.x, 1.0f / d.y, 1.0f / d.z};
    NextEpoch();
    WorldShape scratch; // a sphere candidate's shape, built from its box entry
    bool found = false;
    uint64_t bestId = 0;
    float best = maxDistance;
    WalkRay(origin, d, maxDistance, [&](uint32_t j, float& limit) {
        float entry, t;
        Vector3 n;
        if (!RayMeets(j, origin, inv, limit, entry)) return true; // first, as in Overlap
        if (records[j].epoch == epoch) return true;
        records[j].epoch = epoch;
        if (!LayerPasses(j, layerMask) || !TriggerPasses(j, hitTriggers)) return true;
        if (!RaycastShape(ShapeOf(j, scratch), origin, d, limit, t, n)) return true;
        const uint64_t id = instanceIds[j];
        if (found && (t > best || (t == best && id > bestId))) return true;
        found = true;
        best = t;
        bestId = id;
        limit = t;
        hit.point = origin + d * t;
        hit.normal = n;
        hit.distance = t;
        hit.collider = colliders[j];
        return true;
    });
    return found;
}

int PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                             QueryTriggerInteraction qti, RaycastHit* results, int capacity)
{
    assert(capacity >= 0 && (results || capacity == 0) && "raycast result buffer");
    if (capacity <= 0 || !results) return 0;
    if (capacity == 1)
        return RaycastClosest(origin, direction, maxDistance, layerMask, qti, results[0]) ? 1 : 0;
    const Vector3 d = direction.normalized();
    if (d.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return 0;
    SyncIfAutomatic();
    const bool hitTriggers = HitTriggers(qti);
    const Vector3 inv{1.0f / d.x, 1.0f / d.y, 1.0f / d.z};
    NextEpoch();
    WorldShape scratch; // a sphere candidate's shape, built from its box entry
    candidates.clear();
    WalkRay(origin, d, maxDistance, [&](uint32_t j, float& limit) {
        float entry, t;
        Vector3 n;
        if (!RayMeets(j, origin, inv, limit, entry)) return true; // first, as in Overlap
        if (records[j].epoch == epoch) return true;
        records[j].epoch = epoch;
        if (!TriggerPasses(j, hitTriggers)) return true;
        if (RaycastShape(ShapeOf(j, scratch), origin, d, limit, t, n))
            candidates.push_back({t, instanceIds[j], j, n});
        return true;
    });
    KeepLayer(layerMask);
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.id < y.id;
    });
    const int count = std::min(capacity, int(candidates.size()));
    for (int k = 0; k < count; ++k) {
        const Candidate& c = candidates[size_t(k)];
        results[k].point = origin + d * c.distance;
        results[k].normal = c.normal;
        results[k].distance = c.distance;
        results[k].collider = colliders[c.proxy];
    }
    return count;
}

} // namespace vx
