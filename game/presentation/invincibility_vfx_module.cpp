/*
 * Shows, carries and hides a beam of light at the local player. ShowInvincibilityVFX sets the
 * starting scale, switches the renderer and this component on and starts a scale tween. LateUpdate
 * then moves the art each frame while the component is enabled. After a hide, the tween's
 * completion switches both off again.
 */
#include "game/presentation/invincibility_vfx_module.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/managers_refs.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void InvincibilityVFXModule::Awake()
{
    if (lightBeamMeshRenderer) lightBeamMeshRenderer->SetEnabled(false);
    SetEnabled(false);
    rotationAnimation.Pause();
}

void InvincibilityVFXModule::LateUpdate()
{
    // A reference set on the component wins over the global instance.
    const ManagersRefs* refs = managersRefs ? managersRefs : ManagersRefs::instance;
    const SnakeRefsCore* player = refs ? refs->localPlayer : nullptr;
    if (!artGO || !player) return;
    const vx::Transform* point =
        player->snakeHeadModule ? player->snakeHeadModule->invincibilityVFXPoint : nullptr;
    // A head without its own effect point falls back to the transform of the snake's head.
    if (!point && player->snakeModule) point = player->snakeModule->GetHead();
    if (point) artGO->transform().SetPosition(point->position() + lightToPlayerOffset);
}

void InvincibilityVFXModule::ShowInvincibilityVFX(bool showIt, float tweenDuration)
{
    if (!tweenScaleTransform) return;
    vx::Tweens::Rewind(tweenScaleTransform);
    // The old tween has to go before the new one starts, or both would write the same scale.
    vx::Tweens::Kill(tweenScaleTransform);
    if (showIt) {
        rotationAnimation.Play();
        // Each direction starts from its own fixed scale, whatever the old tween had reached:
        // showing widens x and z from 0.05 to 1, and hiding runs from 1 to 0.05.
        tweenScaleTransform->SetLocalScale(kNarrowScale);
    } else {
        rotationAnimation.Pause();
        tweenScaleTransform->SetLocalScale(vx::Vector3::one());
    }
    // Switched on for hiding as well, since the beam must be drawn and follow the player while it
    // shrinks.
    if (lightBeamMeshRenderer) lightBeamMeshRenderer->SetEnabled(true);
    SetEnabled(true);
    // Placed at once, so the first drawn frame already stands on the player.
    LateUpdate();
    vx::TweenHandle tween =
        vx::Tweens::Scale(*tweenScaleTransform, showIt ? vx::Vector3::one() : kNarrowScale, tweenDuration)
            .SetEase(tweenEase);
    // Only a hide gets this callback; a beam that has grown in stays on until the next hide
    // finishes.
    if (!showIt)
        tween.OnComplete([this] {
            if (lightBeamMeshRenderer) lightBeamMeshRenderer->SetEnabled(false);
            SetEnabled(false);
        });
}

void InvincibilityVFXModule::SetScale(const vx::Vector3& newScale)
{
    if (artTransform) artTransform->SetLocalScale(newScale);
}

void InvincibilityVFXModule::ActivateArtGO(bool isActive)
{
    if (artGO) artGO->SetActive(isActive);
    ShowInvincibilityVFX(isActive, 1);
}

bool InvincibilityVFXModule::IsShown() const
{
    return lightBeamMeshRenderer && lightBeamMeshRenderer->enabled() && enabled();
}

} // namespace vexlo
