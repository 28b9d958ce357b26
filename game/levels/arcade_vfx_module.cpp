/*
 * Bursts the particle emitters group by group from a coroutine.
 */
#include "game/levels/arcade_vfx_module.h"

#include "engine/render/particle_emitter.h"

namespace vexlo {

void ArcadeVFXModule::EmitLevelCompleteParticles()
{
    StartCoroutine(EmitRoutine());
}

vx::Routine ArcadeVFXModule::EmitRoutine()
{
    // At least 1, otherwise the index would never advance.
    const int perGroup = particlesAtATime > 0 ? particlesAtATime : 1;
    for (size_t i = 0; i < particlesList.size(); i += size_t(perGroup)) {
        // The second bound allows a short last group: five emitters in pairs go 2, 2, 1.
        for (size_t k = i; k < i + size_t(perGroup) && k < particlesList.size(); ++k) {
            if (particlesList[k]) particlesList[k]->Emit(burstCount);
            ++emitted;
        }
        co_await vx::WaitForSeconds(wait_);
    }
}

} // namespace vexlo
