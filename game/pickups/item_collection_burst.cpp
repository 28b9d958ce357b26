#include "game/pickups/item_collection_burst.h"

#include "engine/render/particle_emitter.h"
#include "engine/scene/game_object.h"

namespace vexlo {

void PlayItemCollectionBurst(vx::GameObject& item, int count)
{
    if (auto* burst = item.GetComponentInChildren<vx::ParticleEmitter>(true)) burst->Emit(count);
}

} // namespace vexlo
