#pragma once
// ArcadeDiamondModule: the diamond over the bridge that a level's end takes away with a burst.

#include "engine/scene/component.h"

#include <vector>

namespace vx {
class GameObject;
class ParticleEmitter;
} // namespace vx

namespace vexlo {

class ManagersRefs;

/// Shown at the start of a level, hidden with its effect when the level ends. The emitters live
/// outside the diamond object, so hiding it does not cut the burst short.
class ArcadeDiamondModule : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    vx::GameObject* diamondGO = nullptr;
    std::vector<vx::ParticleEmitter*> particlesList;
    /// Particles of one emitter's burst.
    int burstCount = 24;

    void ActivateDiamond(bool on);
    /// Bursts every emitter of the list.
    void DiamondVFXActions();
};

} // namespace vexlo
