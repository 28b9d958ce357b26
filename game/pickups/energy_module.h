#pragma once
// An energy orb's level, size, worth and its place in the free-standing orb count.

#include "engine/scene/component.h"

namespace vexlo {

class IOEatableObject;
class EnergySkinModule;

/// The orb's level (1 .. maxEnergyLevel) sets its uniform scale and its points (5 per level).
/// Becoming active makes it `lastEnabled` and uncounted; Initialize(true) counts it as free
/// standing until it is deactivated or recycled.
class EnergyModule : public vx::Behaviour
{
public:
    static EnergyModule* lastEnabled;

    IOEatableObject* iOEatableObject = nullptr;
    EnergySkinModule* energySkinModule = nullptr;
    int maxEnergyLevel = 5;
    int energyLevel = 1;
    float maxScaleAddition = 1;
    bool affectsTotalCount = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// level = min(targetLevel, maxEnergyLevel); scale 1 + maxScaleAddition x level / max; points 5 x level.
    void SetEnergyLevel(int targetLevel);
    /// A uniform level from 1 to maxEnergyLevel, applied and returned.
    int SetEnergyLevelRandom();
    /// Counts (true) or stops counting (false) this orb as free standing.
    void Initialize(bool affectsTotal);
};

} // namespace vexlo
