#include "game/presentation/vfx_manager.h"

#include "engine/scene/transform.h"
#include "game/options/player_options.h"

namespace vexlo {
namespace {

// Puts the target back where its running tween started and drops that tween.
void Settle(vx::Transform& t)
{
    vx::Tweens::Rewind(&t);
    vx::Tweens::Kill(&t);
}

vx::TweenHandle Squash(vx::Transform& t, float amount, float duration)
{
    // Read after settling: a squash restarted midway must return to the resting scale, not to
    // the squashed one it interrupted.
    Settle(t);
    const vx::Vector3 s = t.localScale();
    return vx::Tweens::Scale(t, vx::Vector3(s.x + amount, s.y - amount, s.z), duration)
        .SetLoops(2, vx::LoopType::Yoyo);
}

} // namespace

void VFXManager::Awake()
{
    if (isSimpleSingleton) instance = this;
}

vx::TweenHandle VFXManager::Rotate_Vexlo(vx::Transform& snakeHead, float xAxisDegrees)
{
    Settle(snakeHead);
    return vx::Tweens::LocalRotate(snakeHead, vx::Vector3(xAxisDegrees, 0, 0), 0.15f).SetEase(vx::Ease::Linear);
}

vx::TweenHandle VFXManager::RotateLocalInfinite_Vexlo(vx::Transform& snakeHead)
{
    Settle(snakeHead);
    return vx::Tweens::LocalRotate(snakeHead, vx::Vector3(-30, 0, 0), 0.2f)
        .SetEase(vx::Ease::Linear)
        .SetLoops(-1, vx::LoopType::Yoyo);
}

vx::TweenHandle VFXManager::PunchScaleKeepVolume_Lock_Vexlo(vx::Transform& playerArt)
{
    return Squash(playerArt, 0.15f, 0.1f).SetUpdate(true);
}

vx::TweenHandle VFXManager::PunchScaleKeepVolume(vx::Transform& playerArt, float horizontalIncrease, float duration)
{
    return Squash(playerArt, horizontalIncrease, duration);
}

vx::TweenHandle VFXManager::ShakeScaleGround_Vexlo(vx::Transform& groundTransform)
{
    Settle(groundTransform);
    // With reduced motion the ground simply appears, still.
    if (PlayerOptionsStore::Current().reducedMotion) return {};
    return vx::Tweens::ShakeScale(groundTransform, 0.5f, groundTransform.localScale() * 0.25f, 2, 5.0f, false);
}

} // namespace vexlo
