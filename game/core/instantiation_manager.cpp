#include "game/core/instantiation_manager.h"

#include "engine/pool/pool.h"
#include "engine/scene/game_object.h"

namespace vexlo {

vx::GameObject* InstantiationManager::SpawnEnergy(const vx::Prefab* energyTemplate, const vx::Vector3& position)
{
    if (!energyTemplate) return nullptr;
    vx::GameObject& orb = vx::Pool::Spawn(*energyTemplate, position, vx::Quaternion::identity(), energyParent);
    // Activation is synchronous, so the orb that just became active is in
    // IOEatableObject::lastEnabled; its pool reset (ResetStateFromPool) runs here once orbs exist.
    return &orb;
}

vx::GameObject* InstantiationManager::SpawnEnergy_DEPRICATED(const vx::Vector3& position)
{
    return SpawnEnergy(snakeEnergyTemplate, position);
}

void InstantiationManager::TestInstantiateEnergy() { SpawnEnergy(snakeEnergyTemplate, vx::Vector3(1, 1, 1)); }

} // namespace vexlo
