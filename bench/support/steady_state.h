#pragma once
// Brings a running scene to steady play for the allocation counts: pools grow to the largest
// crowd of orbs and body parts seen so far, which deaths keep pushing up now and then.
// Doubling them after a warm-up, and waking the new copies, stands for a scene whose pools are
// at their size, so what is left to count is what every frame does.

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/pool/pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"

#include <vector>

namespace bench_support {

/// Doubles every pool of the current runtime and wakes the new copies (spawned once far
/// outside the arena, under the parent the copies in play have, then recycled).
inline void DoublePools()
{
    std::vector<const vx::Prefab*> templates;
    vx::Pool::GetTemplates(templates);
    std::vector<vx::GameObject*> copies;
    for (const vx::Prefab* prefab : templates) {
        if (!prefab) continue;
        vx::Pool::Prewarm(*prefab, 2 * (vx::Pool::CountSpawned(*prefab) + vx::Pool::CountIdle(*prefab)) + 16);
        // Under the parent of the copies in play, so its child list has room for them all.
        copies.clear();
        vx::Pool::GetPooled(*prefab, copies);
        vx::Transform* parent = nullptr;
        for (vx::GameObject* copy : copies)
            if (copy->activeSelf() && copy->transform().parent()) parent = copy->transform().parent();
        copies.clear();
        for (int i = vx::Pool::CountIdle(*prefab); i > 0; --i)
            copies.push_back(
                &vx::Pool::Spawn(*prefab, {5000.0f, -100.0f, 5000.0f}, vx::Quaternion::identity(), parent));
        for (vx::GameObject* copy : copies)
            vx::Pool::Recycle(*copy);
    }
}

} // namespace bench_support
