/*
 * Keeps an orb's size and points in line with its level, and its share of the spawn manager's
 * count in line with its active state: Initialize(true) adds one, and disabling takes it off
 * again.
 */
#include "game/pickups/energy_module.h"

#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/pickups/io_eatable_object.h"

#include <algorithm>

namespace vexlo {

EnergyModule* EnergyModule::lastEnabled = nullptr;

void EnergyModule::Awake()
{
    if (!iOEatableObject) iOEatableObject = GetComponent<IOEatableObject>();
}

void EnergyModule::OnEnable()
{
    lastEnabled = this;
    affectsTotalCount = false;
}

void EnergyModule::OnDisable()
{
    Initialize(false);
}

void EnergyModule::OnDestroy()
{
    // A newer orb may have taken the place, and its entry has to stay.
    if (lastEnabled == this) lastEnabled = nullptr;
}

void EnergyModule::SetEnergyLevel(int targetLevel)
{
    energyLevel = std::min(targetLevel, maxEnergyLevel);
    // Level 3 of 5 with maxScaleAddition 1 gives a scale of 1.6 and 15 points.
    const float scale = 1 + maxScaleAddition * float(energyLevel) / float(maxEnergyLevel);
    transform().SetLocalScale({scale, scale, scale});
    if (iOEatableObject) iOEatableObject->points = int64_t(energyLevel) * 5;
}

int EnergyModule::SetEnergyLevelRandom()
{
    // The upper bound is exclusive for integers, hence the + 1.
    SetEnergyLevel(vx::Random::Range(1, maxEnergyLevel + 1));
    return energyLevel;
}

void EnergyModule::Initialize(bool affectsTotal)
{
    // The flag and the count move together, so a counted orb leaves the count exactly once.
    if (affectsTotal == affectsTotalCount) return;
    affectsTotalCount = affectsTotal;
    if (EnergySpawnManager* spawner = EnergySpawnManager::instance)
        spawner->SetEnergyCount(spawner->EnergyCount() + (affectsTotal ? 1 : -1));
}

} // namespace vexlo
