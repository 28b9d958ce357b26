#pragma once
// ArcadeVFXModule: the level-complete confetti, played a few emitters at a time.

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <vector>

namespace vx {
class ParticleEmitter;
}

namespace vexlo {

/// Emitters burst in list order, `particlesAtATime` together, `wait_` seconds between groups.
class ArcadeVFXModule : public vx::Behaviour
{
public:
    float wait_ = 0.25f;
    int particlesAtATime = 2;
    std::vector<vx::ParticleEmitter*> particlesList;
    int burstCount = 40;

    /// Starts the staggered bursts (a second call while they run starts another pass).
    void EmitLevelCompleteParticles();
    /// Emitters burst so far (the state dump and tests follow the staggering by it).
    int EmittedCount() const { return emitted; }

private:
    vx::Routine EmitRoutine();
    int emitted = 0;
};

} // namespace vexlo
