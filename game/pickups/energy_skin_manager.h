#pragma once
// EnergySkinManager: restyles every orb — in play and in the pool — when the ground's orb look
// group changes, and steps through the groups for the debug panel.

#include "engine/scene/component.h"

#include <vector>

namespace vx {
class GameObject;
}

namespace vexlo {

class ManagersRefs;
class EnergySkinSO;
class EnergySkinGroupSO;

/// Scene singleton (the registry's `energySkinManager`). With `isSystemEnabled` off, ground
/// changes leave the orbs' looks alone.
class EnergySkinManager : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    bool isSystemEnabled = true;
    int trailer_lastSelectedSkinIndex_NotReliable = -1;

    void Awake() override;

    /// ApplySkinToActiveAndPooledEnergy when the system is enabled; otherwise logs that it
    /// does nothing. Null does nothing.
    void TryApplySkinGroup(const EnergySkinGroupSO* skinGroup);
    void ApplySkinToActiveAndPooledEnergy(const EnergySkinGroupSO* skinGroup);
    /// Every orb under the instantiation manager's orb parent takes the group (by its level).
    void ApplySkinToActiveEnergy(const EnergySkinGroupSO* skinGroup);
    /// Every pooled copy of the small, medium and large orb templates (idle or spawned) takes
    /// the group's small, medium or large look; copies already wearing it are skipped.
    void ApplySkinToAllPooledEnergy(const EnergySkinGroupSO* skinGroup);
    /// Level <= 1: small; 2 or 3: medium; >= 4: large.
    static const EnergySkinSO* GetEnergySkinFromGroup(const EnergySkinGroupSO& skinGroup, int energyLevel);
    /// Step through the registry's group list with wrap-around, make the step's group the
    /// active ground's and restyle every orb with it.
    void Trailer_NextSkin();
    void Trailer_PreviousSkin();

private:
    void TrailerStep(int delta);
    std::vector<vx::GameObject*> pooled; // reused: a ground change allocates nothing
};

} // namespace vexlo
