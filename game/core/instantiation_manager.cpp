/*
 * Takes orbs from the pool and resets each before returning it, using a static slot to find the
 * component that activation has just enabled.
 */
#include "game/core/instantiation_manager.h"

#include "engine/pool/pool.h"
#include "game/pickups/io_eatable_object.h"
#include "engine/scene/game_object.h"

namespace vexlo {

vx::GameObject* InstantiationManager::SpawnEnergy(const vx::Prefab* energyTemplate, const vx::Vector3& position)
{
    if (!energyTemplate) return nullptr;
    // Activation is synchronous: the orb that just became active is in the last-enabled slot.
    IOEatableObject::lastEnabled = nullptr;
    vx::GameObject& orb = vx::Pool::Spawn(*energyTemplate, position, vx::Quaternion::identity(), energyParent);
    // The slot was cleared before the spawn, so a template without an eatable component leaves it
    // null and no earlier orb is reset by mistake.
    if (IOEatableObject* eatable = IOEatableObject::lastEnabled) eatable->ResetStateFromPool();
    return &orb;
}

vx::GameObject* InstantiationManager::SpawnEnergy_DEPRICATED(const vx::Vector3& position)
{
    return SpawnEnergy(snakeEnergyTemplate, position);
}

void InstantiationManager::TestInstantiateEnergy() { SpawnEnergy(snakeEnergyTemplate, vx::Vector3(1, 1, 1)); }

} // namespace vexlo
