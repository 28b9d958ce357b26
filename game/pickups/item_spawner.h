#pragma once
// ItemSpawner: keeps `targetSpawnCount` items of one type in the arena, placing each new one at a
// random arena point after a random delay.

#include "engine/scene/component.h"
#include "engine/timer/timer.h"

namespace vx {
struct Prefab;
}

namespace vexlo {

class ManagersRefs;

/// One per item type. Its timers run in game time and end with it.
class ItemSpawner : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    const vx::Prefab* itemTemplate = nullptr;
    int targetSpawnCount = 1;
    float delay = 3;
    float delayExtraRandom = 7;
    /// Items of this spawner that exist now (on the ground or carried).
    int spawnCount = 0;
    /// Items placed since the scene loaded (for the state dump).
    int spawnedTotal = 0;

    /// After delay + r * delayExtraRandom seconds (r uniform in [0, 1]), SpawnItem. No count test.
    void SpawnItemAfterDelay();
    /// Places one item at a random arena point now.
    void SpawnItem();
    /// SpawnItemAfterDelay only while below the target count; returns whether it did.
    bool TrySpawnAfterDelay();
    /// One item fewer (it expired); a replacement is scheduled when below the target count.
    void ReduceSpawnCount();
    /// Whether a spawn is scheduled.
    bool IsSpawnPending() const { return !vx::Timer::IsDone(spawnTimer); }
    /// Seconds until the scheduled spawn; 0 when none.
    float SecondsToSpawn() const { return vx::Timer::GetTimeRemaining(spawnTimer); }

private:
    vx::TimerHandle spawnTimer;
};

} // namespace vexlo
