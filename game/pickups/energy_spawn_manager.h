#pragma once
// Keeps the arena stocked with free-standing energy orbs and drops orbs where dead bodies lay.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

#include <vector>

namespace vx {
struct Prefab;
}

namespace vexlo {

class EnergyModule;
class ManagersRefs;

/// The orb spawner. Every frame it adds one orb at a random arena point while fewer than
/// minimumEnergyCount free-standing orbs are active; dropped orbs never count. Body drops are
/// spread over frames: one body point every energySpawnDelay seconds of game time.
class EnergySpawnManager : public vx::Behaviour
{
public:
    static EnergySpawnManager* instance;

    bool isSimpleSingleton = true; // the wake step registers regardless
    ManagersRefs* managersRefs = nullptr;
    int minimumEnergyCount = 100;
    float energySpawnDelay = 0.016f;
    bool quadripleLastEnergyExplosion = true;
    int maxEnergyLevel = 5;

    /// Free-standing orbs currently active.
    int EnergyCount() const { return _energyCount; }
    void SetEnergyCount(int value) { _energyCount = value; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// A uniform point of the disc of radius w / 2 around the centre of the playfield corners,
    /// w being their x extent; y is 0.
    vx::Vector3 GetRandomPosition() const;
    /// One orb of random level at a random arena point.
    void SpawnRandomEnergy(bool affectsTotalCount);
    /// One orb of random level (1 .. maxEnergyLevel) at `position`, with the template of its size.
    EnergyModule* SpawnEnergyRandomShape(const vx::Vector3& position, bool affectsTotalCount);
    /// One orb of `energyTemplate` and `energyLevel` at `position`; null when the template has
    /// no EnergyModule or there is no instantiation manager.
    EnergyModule* SpawnEnergy(const vx::Vector3& position, const vx::Prefab& energyTemplate, int energyLevel,
                              bool affectsTotalCount);
    /// Drops one orb (two with doubleEnergy) of random level near each point, in order, one point
    /// every energySpawnDelay seconds; the first point's orbs appear during this call. The points
    /// are copied, so the caller may change its list at once. Each orb is offset by up to 1.5
    /// toward +x and +z; the last point's orbs burst with four times the particles.
    void SpawnEnergyRandomizePosition(bool doubleEnergy, const std::vector<vx::Vector3>& positions);

    /// The small (level 1), medium (2, 3) or large (4, 5) orb template; null when not wired.
    const vx::Prefab* TemplateForLevel(int level) const;
    /// Body points still waiting to be dropped, over all drops in progress.
    int PendingDropPoints() const;

private:
    // A body drop in progress; finished ones keep their buffer for the next drop.
    struct DropJob
    {
        std::vector<vx::Vector3> positions;
        size_t next = 0;
        double resumeAt = 0; // game time of the next point
        bool doubleEnergy = false;
        bool active = false;
    };

    void DropPoint(DropJob& job);

    int _energyCount = 0;
    std::vector<DropJob> dropJobs;
};

} // namespace vexlo
