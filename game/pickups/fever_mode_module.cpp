/*
 * Switches fever's effects on the local player on and off as a pair: StartFeverMode applies speed,
 * shield, glow, camera step, pulse timer and text, and CancelFeverMode takes back the lasting
 * ones. Between the two calls, the timer keeps asking the player's eating effect for body waves.
 * How long fever lasts is not decided here, so whoever starts it must also cancel it.
 */
#include "game/pickups/fever_mode_module.h"

#include "game/core/managers_refs.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/presentation/invincibility_vfx_module.h"
#include "game/presentation/snake_eating_vfx.h"
#include "game/score/score_up_manager_vexlo.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

namespace {

// Looked up on each call rather than cached, so a change of localPlayer is picked up at once.
SnakeRefsCore* LocalPlayer(const ManagersRefs* refs)
{
    if (!refs) refs = ManagersRefs::instance;
    return refs ? refs->localPlayer : nullptr;
}

} // namespace

void FeverModeModule::StartFeverMode()
{
    if (isActive) return;
    SnakeRefsCore* player = LocalPlayer(managersRefs);
    if (player && player->snakeModule) player->snakeModule->extraFeverSpeed = extraFeverSpeed;
    if (player && player->SnakeDestroyerModule)
        player->SnakeDestroyerModule->MakeInvinsibleFor(kFeverInvincibility);
    if (managersRefs && managersRefs->invincibilityVFXModule)
        managersRefs->invincibilityVFXModule->ShowInvincibilityVFX(true, 1);
    if (CameraFollowZarnik* follow = CameraFollowZarnik::instance)
        follow->TranslateInLocalSpaceTween(vx::Vector3(0, 0, cameraZTransformIncrement), zoomSmoothing);
    // Drops any earlier timer before its handle is overwritten; otherwise it could no longer be
    // cancelled from here.
    vx::Timer::Cancel(scalePulseTimer);
    scalePulseTimer = vx::Timer::Register(
        kPulseInterval, [this] { ScalePulseTimerUpdate(); }, {}, true, false, this);
    if (ScoreUpManagerVexlo* scoreUps = managersRefs ? managersRefs->scoreUpManagerVexlo : nullptr) {
        // Must come before the new text, which would otherwise be hidden along with the old ones.
        scoreUps->HideActiveScoreUps();
        scoreUps->ShowItemScoreUp(kHyperText, feverScoreUpColor, scoreUpMovementDuration,
                                  scoreUpStillDuration);
    }
    isActive = true;
}

void FeverModeModule::ScalePulseTimerUpdate()
{
    SnakeRefsCore* player = LocalPlayer(managersRefs);
    // Passes this module as the wave's owner; CancelFeverMode names the same owner when it gives
    // the effect back. The request is made every 0.05 s, far more often than the 0.55 s of
    // minTimeBetweenVFX sent with it.
    if (SnakeEatingVFX* pulse = player ? player->snakeEatingVFX : nullptr)
        pulse->PlayEatingVFX(pulseBodyPartsCount, headScaleUpDuration, headScaleUpRelativeAddition, headEase,
                             scaleUpDuration, scaleUpMultiplier, ease, minTimeBetweenVFX, delayForNextBodyPart, this,
                             minOwnerDelay);
}

void FeverModeModule::CancelFeverMode()
{
    if (!isActive) return;
    SnakeRefsCore* player = LocalPlayer(managersRefs);
    if (player && player->snakeModule) player->snakeModule->extraFeverSpeed = 0;
    // Swaps the practically endless fever shield for one of 0.1 s. FeverModeTimerModule then sets
    // its own longer shield, or removes the shield when the player is lost.
    if (player && player->SnakeDestroyerModule) player->SnakeDestroyerModule->MakeInvinsibleFor(0.1f);
    if (managersRefs && managersRefs->invincibilityVFXModule)
        managersRefs->invincibilityVFXModule->ShowInvincibilityVFX(false, 1);
    TryZoomInCamera();
    vx::Timer::Cancel(scalePulseTimer);
    scalePulseTimer = {};
    if (SnakeEatingVFX* pulse = player ? player->snakeEatingVFX : nullptr) pulse->TryForceSetOwner(this, nullptr);
    isActive = false;
}

void FeverModeModule::TryZoomInCamera()
{
    const SnakeRefsCore* player = LocalPlayer(managersRefs);
    // A missing player or destroyer module is treated like a dead player: the camera stays where
    // it is.
    if (!player || !player->SnakeDestroyerModule || player->SnakeDestroyerModule->isDestroyed) return;
    if (CameraFollowZarnik* follow = CameraFollowZarnik::instance)
        follow->TranslateInLocalSpaceTween(vx::Vector3(0, 0, -cameraZTransformIncrement), zoomSmoothing);
}

} // namespace vexlo
