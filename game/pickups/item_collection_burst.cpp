#include "game/pickups/item_collection_burst.h"

#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/presentation/emit_particles_zarnik.h"
#include "game/presentation/vfx_particles_manager.h"

namespace vexlo {

void PlayItemCollectionBurst(vx::GameObject& item, int count)
{
    // The scene's burst outlives the item, which goes back to its pool at once.
    VFXParticlesManager* particles = VFXParticlesManager::instance;
    if (particles && particles->Vexlo_SpeedItemParticles) {
        particles->Vexlo_SpeedItemParticles->Emit(item.transform().position());
        return;
    }
    if (auto* burst = item.GetComponentInChildren<vx::ParticleEmitter>(true)) burst->Emit(count);
}

} // namespace vexlo
