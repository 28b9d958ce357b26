/*
 * Copies live particles into billboards on the scene side and draws them later on the GL side,
 * with the item vector as the only link between the two.
 */
#include "app/render/particle_pass.h"

#include "engine/scene/game_object.h"

namespace vexlo::render {

void ParticlePass::Gather(const vx::RenderSystem& system, int layerMask, std::vector<Billboard>& items)
{
    items.clear();
    for (const vx::ParticleEmitter* emitter : system.Emitters()) {
        // Layer n is bit n of the mask: an emitter on layer 3 needs the bit worth 8.
        if (!(layerMask & (1 << emitter->gameObject().layer()))) continue;
        const vx::Particle* p = emitter->particles();
        for (int i = 0; i < emitter->particleCount(); ++i)
            items.push_back({{p[i].position.x, p[i].position.y, p[i].position.z},
                             p[i].size * 0.5f,
                             {p[i].color.r, p[i].color.g, p[i].color.b, p[i].color.a}});
    }
}

void ParticlePass::Submit(const std::vector<Billboard>& items, const CameraView& view)
{
    discs.Draw(items, view.viewProj, view.right, view.up, false);
}

} // namespace vexlo::render
