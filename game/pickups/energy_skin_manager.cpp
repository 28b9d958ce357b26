/*
 * Restyles the energy orbs that already exist to a given skin group. Active orbs are found under
 * energyParent and receive the whole group; orbs waiting in the pools are found by template and
 * receive the one look for that template's size, so they are already restyled when they are used
 * again. TrailerStep walks through the list of groups and ends in the same restyling. A missing
 * reference leaves the orbs that depend on it as they are.
 */
#include "game/pickups/energy_skin_manager.h"

#include "engine/log/log.h"
#include "engine/pool/pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/instantiation_manager.h"
#include "game/core/managers_refs.h"
#include "game/pickups/energy_module.h"
#include "game/pickups/energy_skin_module.h"
#include "game/pickups/energy_skin_so.h"
#include "game/pickups/ground_skin.h"

namespace vexlo {

namespace {

// The module wired into EnergyModule comes first; an orb without one is searched for the
// component. The result can be null, and callers skip such an orb.
EnergySkinModule* SkinModuleOf(vx::GameObject& orb)
{
    EnergyModule* energy = orb.GetComponent<EnergyModule>();
    return energy && energy->energySkinModule ? energy->energySkinModule
                                              : orb.GetComponent<EnergySkinModule>();
}

} // namespace

void EnergySkinManager::Awake()
{
    if (!managersRefs) managersRefs = ManagersRefs::instance;
    // Room for a full arena's pools, so the first restyles do not grow it either.
    pooled.reserve(1024);
}

void EnergySkinManager::TryApplySkinGroup(const EnergySkinGroupSO* skinGroup)
{
    if (!isSystemEnabled) {
        vx::Log::Info("Energy system is not enabled, will do nothing");
        return;
    }
    ApplySkinToActiveAndPooledEnergy(skinGroup);
}

void EnergySkinManager::ApplySkinToActiveAndPooledEnergy(const EnergySkinGroupSO* skinGroup)
{
    ApplySkinToActiveEnergy(skinGroup);
    ApplySkinToAllPooledEnergy(skinGroup);
}

void EnergySkinManager::ApplySkinToActiveEnergy(const EnergySkinGroupSO* skinGroup)
{
    if (!skinGroup || !managersRefs || !managersRefs->instantiationManager) return;
    vx::Transform* parent = managersRefs->instantiationManager->energyParent;
    if (!parent) return;
    for (vx::Transform* child : parent->Children())
        if (EnergySkinModule* skin = SkinModuleOf(child->gameObject())) skin->ApplySkinGroup(skinGroup);
}

void EnergySkinManager::ApplySkinToAllPooledEnergy(const EnergySkinGroupSO* skinGroup)
{
    const InstantiationManager* spawner = managersRefs ? managersRefs->instantiationManager : nullptr;
    if (!skinGroup || !spawner) return;
    // Templates and looks are paired by index, so both arrays must keep the order small, medium,
    // large.
    const vx::Prefab* templates[3] = {spawner->snakeEnergyTemplate, spawner->snakeEnergyTemplateMedium,
                                      spawner->snakeEnergyTemplateLarge};
    const EnergySkinSO* looks[3] = {skinGroup->smallEnergy, skinGroup->mediumEnergy, skinGroup->largeEnergy};
    for (int i = 0; i < 3; ++i) {
        if (!templates[i]) continue;
        // One buffer serves the three templates and keeps its capacity, so it is emptied before
        // each.
        pooled.clear();
        vx::Pool::GetPooled(*templates[i], pooled);
        for (vx::GameObject* orb : pooled)
            if (EnergySkinModule* skin = SkinModuleOf(*orb)) skin->ApplySkinIfDifferent(looks[i]);
    }
}

const EnergySkinSO* EnergySkinManager::GetEnergySkinFromGroup(const EnergySkinGroupSO& skinGroup,
                                                              int energyLevel)
{
    if (energyLevel <= 1) return skinGroup.smallEnergy;
    if (energyLevel <= 3) return skinGroup.mediumEnergy;
    return skinGroup.largeEnergy;
}

void EnergySkinManager::TrailerStep(int delta)
{
    const EnergySkinGroupsList* groups = managersRefs ? managersRefs->energySkinGroupsList : nullptr;
    if (!groups || groups->list.empty()) return;
    const int count = int(groups->list.size());
    int i = trailer_lastSelectedSkinIndex_NotReliable + delta;
    // Wraps at both ends: with 4 groups, 3 + 1 gives 0 and 0 - 1 gives 3. An index left beyond a
    // list that has become shorter is also brought back.
    if (i < 0) i = count - 1;
    if (i >= count) i = 0;
    trailer_lastSelectedSkinIndex_NotReliable = i;
    const EnergySkinGroupSO* group = groups->list[size_t(i)];
    GroundSkinsModule* grounds = managersRefs->groundSkinsModule;
    // The selected ground skin is pointed at this group too, so the two stay paired.
    if (grounds && grounds->lastSelectedSkin) grounds->lastSelectedSkin->energySkinGroupSO = group;
    // Calls the restyling directly, so stepping isn't held back by isSystemEnabled.
    ApplySkinToActiveAndPooledEnergy(group);
}

void EnergySkinManager::Trailer_NextSkin()
{
    TrailerStep(+1);
}

void EnergySkinManager::Trailer_PreviousSkin()
{
    TrailerStep(-1);
}

} // namespace vexlo
