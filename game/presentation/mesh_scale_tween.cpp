/*
 * Animates the drawn scale of a mesh renderer through a vector tween, and can force such tweens to
 * their end.
 */
#include "game/presentation/mesh_scale_tween.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"

namespace vexlo {

vx::TweenHandle TweenMeshScale(vx::MeshRenderer& renderer, const vx::Vector3& from, const vx::Vector3& to,
                               float duration)
{
    // The handle, not the pointer: pooled parts outlive their tweens, but a scene unload may not.
    const vx::ComponentHandle handle = renderer.handle();
    return vx::Tweens::VectorTo(from, to, duration,
                                [handle](vx::Vector3 scale) {
                                    // The handle is looked up on every step and a missing
                                    // component is skipped. The cast holds because the handle was
                                    // taken from a MeshRenderer.
                                    if (vx::Component* c = vx::Runtime::Current().world().Resolve(handle))
                                        static_cast<vx::MeshRenderer*>(c)->meshScale = scale;
                                })
        .SetTarget(&renderer);
}

void CompleteMeshScaleTweens(vx::MeshRenderer& renderer, int rounds)
{
    // Stops early once nothing is tweening; the limit ends a chain whose completions keep starting
    // new tweens.
    for (int i = 0; i < rounds && vx::Tweens::IsTweening(&renderer); ++i)
        vx::Tweens::Complete(&renderer);
}

} // namespace vexlo
