/*
 * A timer leads to SpawnItem, which takes an instance from the pool, finds it through the static
 * ItemRefs::lastEnabled, links it back to this spawner and counts it. ReduceSpawnCount closes the
 * loop by scheduling the replacement.
 */
#include "game/pickups/item_spawner.h"

#include "engine/math/random.h"
#include "engine/pool/pool.h"
#include "engine/scene/transform.h"
#include "game/core/managers_refs.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/pickups/item_module_v2.h"
#include "game/pickups/item_refs.h"

namespace vexlo {

void ItemSpawner::SpawnItemAfterDelay()
{
    // With the defaults 3 and 7, a draw of 0.5 gives 3 + 0.5 * 7 = 6.5 seconds.
    const float seconds = delay + vx::Random::Value() * delayExtraRandom;
    spawnTimer = vx::Timer::Register(
        seconds, [this] { SpawnItem(); }, {}, false, false, this);
}

bool ItemSpawner::TrySpawnAfterDelay()
{
    if (spawnCount >= targetSpawnCount) return false;
    SpawnItemAfterDelay();
    return true;
}

void ItemSpawner::SpawnItem()
{
    if (!itemTemplate) return;
    EnergySpawnManager* energy = managersRefs && managersRefs->EnergySpawnManager
                                     ? managersRefs->EnergySpawnManager
                                     : EnergySpawnManager::instance;
    if (!energy) return;
    const vx::Vector3 p = energy->GetRandomPosition();
    // Cleared first, so a spawn that enables no ItemRefs leaves null here instead of an earlier
    // item being relinked and counted again.
    ItemRefs::lastEnabled = nullptr;
    vx::Pool::Spawn(*itemTemplate, p, vx::Quaternion::identity());
    ItemRefs* refs = ItemRefs::lastEnabled;
    if (!refs) return;
    refs->itemSpawner = this;
    if (refs->itemModule) {
        refs->itemModule->ItemSpawnedActions();
        if (refs->artPositionTransform)
            refs->artPositionTransform->SetPosition(vx::Vector3(p.x, refs->itemModule->artGroundY, p.z));
    }
    ++spawnCount;
    ++spawnedTotal;
}

void ItemSpawner::ReduceSpawnCount()
{
    --spawnCount;
    if (spawnCount < targetSpawnCount) SpawnItemAfterDelay();
}

} // namespace vexlo
