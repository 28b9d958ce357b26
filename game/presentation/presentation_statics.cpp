/*
 * Sets the effects' static pointers to null and the copy counter to zero.
 */
#include "game/presentation/presentation_statics.h"

#include "game/presentation/emit_particles_zarnik.h"
#include "game/presentation/vfx_manager.h"
#include "game/presentation/vfx_particles_manager.h"

namespace vexlo {

void ResetPresentationStaticState()
{
    VFXManager::instance = nullptr;
    VFXParticlesManager::instance = nullptr;
    // A leftover pointer would refer to a component of the previous runtime.
    EmitParticlesZarnik::lastEnabled = nullptr;
    EmitParticlesZarnik::copiesMade = 0;
}

} // namespace vexlo
