/*
 * Spawns energy orbs for two purposes: topping up the arena, and turning a dead body's points into
 * orbs over several frames. Both paths meet in SpawnEnergyRandomShape, which rolls a level, spawns
 * the matching template through SpawnEnergy and then applies the ground's look. Update drives
 * everything: it adds at most one counted orb per frame and advances each drop job whose time has
 * come. Dropped orbs pass false for affectsTotalCount, so they do not take part in the top-up.
 */
#include "game/pickups/energy_spawn_manager.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/core/instantiation_manager.h"
#include "game/core/managers_refs.h"
#include "game/pickups/energy_module.h"
#include "game/pickups/energy_skin_manager.h"
#include "game/pickups/energy_skin_module.h"
#include "game/pickups/ground_skin.h"
#include "game/pickups/io_eatable_object.h"

namespace vexlo {

EnergySpawnManager* EnergySpawnManager::instance = nullptr;

void EnergySpawnManager::Awake()
{
    instance = this;
    if (!managersRefs) managersRefs = ManagersRefs::instance;
    // Drops run over several frames and overlap when snakes die close together: a few jobs
    // with room for a body at the length cap, so deaths in play do not allocate.
    dropJobs.reserve(16);
    // These eight slots get their buffers below; the reserve above leaves room for eight more jobs
    // before the vector itself must grow.
    dropJobs.resize(8);
    for (DropJob& job : dropJobs)
        job.positions.reserve(512);
}

void EnergySpawnManager::OnDestroy()
{
    // Clears the pointer only if it is still ours, so a manager that woke later and took over
    // stays registered.
    if (instance == this) instance = nullptr;
}

void EnergySpawnManager::Update()
{
    // One orb per frame at most: with the default minimum of 100, an empty arena needs at least
    // 100 updates to fill.
    if (_energyCount < minimumEnergyCount) SpawnRandomEnergy(true);

    const double now = vx::Time::State().time;
    for (size_t i = 0; i < dropJobs.size(); ++i)
        if (dropJobs[i].active && now >= dropJobs[i].resumeAt) DropPoint(dropJobs[i]);
}

vx::Vector3 EnergySpawnManager::GetRandomPosition() const
{
    // Without both corners the result is the default vector, and callers still spawn there.
    if (!managersRefs || !managersRefs->playfieldBottomLeft || !managersRefs->playfieldTopRight) return {};
    const vx::Vector3 bl = managersRefs->playfieldBottomLeft->position();
    const vx::Vector3 tr = managersRefs->playfieldTopRight->position();
    const float w = tr.x - bl.x;
    const float cx = bl.x + w / 2;
    const float cz = bl.z + (tr.z - bl.z) / 2;
    const vx::Vector2 u = vx::Random::InsideUnitCircle();
    // Only the x extent sets the radius; z matters for the centre alone. Corners at x -100 and 100
    // give w = 200, so points lie within 100 of the centre on both axes.
    return {cx + u.x * w / 2, 0, cz + u.y * w / 2};
}

void EnergySpawnManager::SpawnRandomEnergy(bool affectsTotalCount)
{
    SpawnEnergyRandomShape(GetRandomPosition(), affectsTotalCount);
}

const vx::Prefab* EnergySpawnManager::TemplateForLevel(int level) const
{
    const InstantiationManager* spawner = managersRefs ? managersRefs->instantiationManager : nullptr;
    if (!spawner) return nullptr;
    // The bounds match GetEnergySkinFromGroup (1 small, 2 and 3 medium, 4 and up large); change
    // both together or an orb's template and look will disagree.
    if (level < 2) return spawner->snakeEnergyTemplate;
    if (level > 3) return spawner->snakeEnergyTemplateLarge;
    return spawner->snakeEnergyTemplateMedium;
}

EnergyModule* EnergySpawnManager::SpawnEnergyRandomShape(const vx::Vector3& position, bool affectsTotalCount)
{
    // The integer range leaves out its upper bound, hence the + 1: with maxEnergyLevel 5 the roll
    // is 1 to 5.
    const int level = vx::Random::Range(1, maxEnergyLevel + 1);
    const vx::Prefab* energyTemplate = TemplateForLevel(level);
    if (!energyTemplate) return nullptr;
    EnergyModule* orb = SpawnEnergy(position, *energyTemplate, level, affectsTotalCount);
    // The orb takes its size's look of the ground's group; a reused orb usually wears it already.
    const GroundSkinsModule* grounds = managersRefs ? managersRefs->groundSkinsModule : nullptr;
    const GroundSkin* ground = grounds ? grounds->lastSelectedSkin : nullptr;
    // Any missing link in this chain leaves the orb with the look it already has; the orb is still
    // returned.
    if (orb && orb->energySkinModule && ground && ground->energySkinGroupSO)
        orb->energySkinModule->ApplySkinIfDifferent(
            EnergySkinManager::GetEnergySkinFromGroup(*ground->energySkinGroupSO, level));
    return orb;
}

EnergyModule* EnergySpawnManager::SpawnEnergy(const vx::Vector3& position, const vx::Prefab& energyTemplate,
                                              int energyLevel, bool affectsTotalCount)
{
    InstantiationManager* spawner = managersRefs ? managersRefs->instantiationManager : nullptr;
    if (!spawner) return nullptr;
    // The new orb is read back through this static rather than from a return value. Clearing it
    // first keeps an earlier orb from being taken for the new one when the spawn sets nothing.
    EnergyModule::lastEnabled = nullptr;
    spawner->SpawnEnergy(&energyTemplate, position);
    EnergyModule* orb = EnergyModule::lastEnabled;
    if (!orb) return nullptr;
    // The reset from the pool is idempotent; doing it here too keeps a reused orb fresh
    // whichever spawn path brought it back.
    if (orb->iOEatableObject) orb->iOEatableObject->ResetStateFromPool();
    // Comes after the pool reset, so the level given here is the one that stands.
    orb->SetEnergyLevel(energyLevel);
    if (affectsTotalCount) orb->Initialize(true);
    return orb;
}

void EnergySpawnManager::SpawnEnergyRandomizePosition(bool doubleEnergy,
                                                      const std::vector<vx::Vector3>& positions)
{
    // DropPoint reads positions[next] unchecked, so an empty list must never become an active job.
    if (positions.empty()) return;
    DropJob* job = nullptr;
    for (DropJob& candidate : dropJobs)
        if (!candidate.active) {
            job = &candidate;
            break;
        }
    // All slots are busy, so the list grows by one; the new slot stays and is reused by later
    // drops.
    if (!job) job = &dropJobs.emplace_back();
    if (job->positions.capacity() < positions.size())
        job->positions.reserve(std::max(positions.size(), size_t(512)));
    // Copies into the slot's existing buffer, which allocates nothing while the points fit its
    // capacity.
    job->positions.assign(positions.begin(), positions.end());
    job->next = 0;
    job->doubleEnergy = doubleEnergy;
    job->active = true;
    // The first point drops now and sets resumeAt; Update takes the remaining points from there.
    DropPoint(*job);
}

void EnergySpawnManager::DropPoint(DropJob& job)
{
    const vx::Vector3 p = job.positions[job.next];
    // Decided before next advances. With doubleEnergy both orbs of the last point get the larger
    // burst.
    const bool last = job.next + 1 == job.positions.size();
    const int orbs = job.doubleEnergy ? 2 : 1;
    for (int i = 0; i < orbs; ++i) {
        const float r1 = vx::Random::Value();
        const float r2 = vx::Random::Value();
        EnergyModule* orb = SpawnEnergyRandomShape({p.x + 1.5f * r1, p.y, p.z + 1.5f * r2}, false);
        if (orb && last && quadripleLastEnergyExplosion && orb->iOEatableObject)
            orb->iOEatableObject->collectionParticlesEmittionCount *= 4;
    }
    ++job.next;
    // The delay counts from this drop, and Update gives a job one point per call. With 0.016 s set
    // and frames of 0.033 s, one point falls per frame and the lost time is not made up.
    job.resumeAt = vx::Time::State().time + double(energySpawnDelay);
    // Marks the slot free for the next drop; the points stay in the buffer until they are
    // overwritten.
    if (job.next >= job.positions.size()) job.active = false;
}

int EnergySpawnManager::PendingDropPoints() const
{
    int pending = 0;
    // A job of 10 points that has dropped 3 has next = 3 and adds 7.
    for (const DropJob& job : dropJobs)
        if (job.active) pending += int(job.positions.size() - job.next);
    return pending;
}

} // namespace vexlo
