#pragma once
// Tweens of a mesh renderer's drawn scale. A body part's transform lives in its snake's pose
// buffer and has no child to scale, and scaling the part itself would scale its collider: the
// effects swell and shrink what is drawn instead.

#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace vx {
class MeshRenderer;
}

namespace vexlo {

/// Tweens `renderer.meshScale` from `from` to `to`; the tween's target is the renderer, so
/// vx::Tweens::Kill / Complete / IsTweening(&renderer) reach it. A renderer destroyed meanwhile
/// is simply no longer written.
vx::TweenHandle TweenMeshScale(vx::MeshRenderer& renderer, const vx::Vector3& from, const vx::Vector3& to,
                               float duration);

/// Completes every tween on the renderer's drawn scale, repeating (at most `rounds` times) so
/// that tweens started by completing others finish too.
void CompleteMeshScaleTweens(vx::MeshRenderer& renderer, int rounds = 4);

} // namespace vexlo
