#pragma once
// Capsule probes answered from one grid query: the colliders around a set of capsules are
// fetched once, then each capsule is tested against them here. The answers are exactly those of
// Physics::CheckCapsule for each capsule, with one query (and one sync) instead of one per probe.

#include "engine/math/vector3.h"

#include <vector>

namespace vx {
class Collider;
}

namespace vexlo {

/// Up to `MaxProbes` capsules of one radius and layer mask, gathered together, then asked one at
/// a time. The candidate buffer is sized once; a crowd too large for it, or manual transform
/// sync (where the world holds older poses than the transforms), falls back to one CheckCapsule
/// per probe asked, so the answer never changes.
class CapsuleProbes
{
public:
    static constexpr int MaxProbes = 2;
    static constexpr int DefaultCapacity = 128;

    explicit CapsuleProbes(int capacity = DefaultCapacity);

    /// Starts a new set; `radius` and `layerMask` apply to every probe in it.
    void Begin(float radius, int layerMask);
    /// Adds the capsule from `from` to `to` and returns its index, or -1 when the set is full.
    int Add(const vx::Vector3& from, const vx::Vector3& to);
    /// Physics::CheckCapsule(from, to, radius, layerMask) of probe `index`. The first call after
    /// Begin (or after an Add) runs the one grid query for the whole set, and the set's answers
    /// hold the world as it was then: ask them before anything moves.
    bool Blocked(int index);

    /// Whether the last set was answered from its one query (false: it fell back).
    bool gathered() const { return gatheredOk; }

private:
    void Gather();

    struct Probe
    {
        vx::Vector3 from, to;
    };
    Probe probes[MaxProbes];
    int count = 0;
    float radius = 0;
    int layerMask = 0;
    bool pending = false;
    bool gatheredOk = false;
    int found = 0;
    std::vector<vx::Collider*> candidates;
};

} // namespace vexlo
