/*
 * Toggles the diamond object and, as a separate step, fires a burst from the listed emitters,
 * skipping empty slots.
 */
#include "game/levels/arcade_diamond_module.h"

#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"

namespace vexlo {

void ArcadeDiamondModule::ActivateDiamond(bool on)
{
    if (diamondGO) diamondGO->SetActive(on);
}

void ArcadeDiamondModule::DiamondVFXActions()
{
    for (vx::ParticleEmitter* emitter : particlesList)
        if (emitter) emitter->Emit(burstCount);
}

} // namespace vexlo
