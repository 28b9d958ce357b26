/*
 * Schedules one delayed spawn per spawner below its target, however large the gap, and resets the
 * statics that would otherwise carry over between scenes.
 */
#include "game/pickups/items_spawn_manager.h"

#include "game/pickups/item_module_v2.h"
#include "game/pickups/item_refs.h"
#include "game/pickups/item_spawner.h"

namespace vexlo {

void ItemsSpawnManager::StartMine()
{
    for (ItemSpawner* spawner : itemSpawnersList)
        if (spawner && spawner->spawnCount < spawner->targetSpawnCount) spawner->SpawnItemAfterDelay();
}

void ResetItemsStatics()
{
    ItemRefs::lastEnabled = nullptr;
    ItemModuleV2::isSpawned = false;
}

} // namespace vexlo
