/*
 * Carries the timed speed boost from start to end. TryRVCompletedActions sets the extra speed,
 * pulls the camera back and starts a timer, whose updates ask for body pulses and whose completion
 * calls TryCancelSpeedBoost to undo the changes. The isActivated flag guards these steps: a second
 * start is refused, and cancelling, pausing or resuming does nothing while idle.
 */
#include "game/services/rv_in_game_speed_module.h"

#include "engine/log/log.h"
#include "game/core/managers_refs.h"
#include "game/pickups/fever_mode_timer_module.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/presentation/snake_eating_vfx.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {
namespace {

SnakeRefsCore* SpeedOfferLocalPlayer(const ManagersRefs* refs)
{
    if (!refs) refs = ManagersRefs::instance;
    return refs ? refs->localPlayer : nullptr;
}

void MakePlayerInvincibleFor(const ManagersRefs* refs, float seconds)
{
    if (SnakeRefsCore* player = SpeedOfferLocalPlayer(refs))
        if (player->SnakeDestroyerModule) player->SnakeDestroyerModule->MakeInvinsibleFor(seconds);
}

} // namespace

bool IsFeverModeActive(const ManagersRefs* refs)
{
    // A missing fever timer counts as no fever mode, so callers go on to give their own
    // invincibility.
    const FeverModeTimerModule* fever = FeverTimer(refs);
    return fever && fever->IsFeverModeActive();
}

void RVInGame_SpeedModule::TryRVCompletedActions()
{
    if (isActivated) {
        vx::Log::Error("Must not be called while it is activated, will return");
        return;
    }
    SnakeRefsCore* player = SpeedOfferLocalPlayer(managersRefs);
    if (player && player->snakeModule) player->snakeModule->extraRVSpeed = speedBoost;
    // While fever mode runs, its shield is left alone rather than replaced by one of 2 s.
    if (!IsFeverModeActive(managersRefs)) MakePlayerInvincibleFor(managersRefs, 2);
    vx::Timer::Cancel(timer);
    timer = vx::Timer::Register(
        duration,
        [this] {
            // The timer has run out, so its handle is dropped first; the cancel step then has only
            // the boost itself to undo.
            timer = {};
            TryCancelSpeedBoost();
        },
        [this](float passed) { SpeedBoostTimerUpdate(passed); }, false, false, this);
    ZoomOutCamera();
    isActivated = true;
}

void RVInGame_SpeedModule::ZoomOutCamera()
{
    if (CameraFollowZarnik* follow = CameraFollowZarnik::instance)
        follow->TranslateInLocalSpaceTween(vx::Vector3(0, 0, cameraZTransformIncrement), zoomSmoothing);
}

void RVInGame_SpeedModule::SpeedBoostTimerUpdate([[maybe_unused]] float timePassed)
{
    // Asked every frame: the effect itself limits pulses to one per minTimeBetweenVFX.
    SnakeRefsCore* player = SpeedOfferLocalPlayer(managersRefs);
    // The boost passes itself as the pulse's owner, and TryCancelSpeedBoost clears that owner when
    // the boost ends.
    if (SnakeEatingVFX* pulse = player ? player->snakeEatingVFX : nullptr)
        pulse->PlayEatingVFX(pulseBodyPartsCount, headScaleUpDuration, headScaleUpRelativeAddition, headEase,
                             scaleUpDuration, scaleUpMultiplier, ease, minTimeBetweenVFX, delayForNextBodyPart, this,
                             minOwnerDelay);
}

void RVInGame_SpeedModule::TryCancelSpeedBoost()
{
    // Reached both when the time runs out and when a caller ends the boost early. The flag makes a
    // repeated call harmless, so the camera is not moved in twice.
    if (!isActivated) return;
    vx::Timer::Cancel(timer);
    timer = {};
    SnakeRefsCore* player = SpeedOfferLocalPlayer(managersRefs);
    // Assigned rather than subtracted, as at the start: the extra speed goes from 5 back to 0,
    // whatever speedBoost has become since.
    if (player && player->snakeModule) player->snakeModule->extraRVSpeed = 0;
    TryZoomInCamera();
    if (SnakeEatingVFX* pulse = player ? player->snakeEatingVFX : nullptr) pulse->currentOwner = nullptr;
    isActivated = false;
}

void RVInGame_SpeedModule::TryZoomInCamera()
{
    SnakeRefsCore* player = SpeedOfferLocalPlayer(managersRefs);
    // A dead player's camera is left where the death put it.
    if (!player || (player->SnakeDestroyerModule && player->SnakeDestroyerModule->isDestroyed)) return;
    // The start's offset with its sign turned: -1.3 pulled the camera out, so +1.3 is passed here.
    if (CameraFollowZarnik* follow = CameraFollowZarnik::instance)
        follow->TranslateInLocalSpaceTween(vx::Vector3(0, 0, -cameraZTransformIncrement), zoomSmoothing);
}

void RVInGame_SpeedModule::SecondChanceVideoWillStartActions()
{
    // isActivated stays true during the pause, so a new boost is still refused and
    // SecondChanceActions knows there is one to resume. If 12 of the 30 s had passed, 18 remain
    // afterwards.
    if (isActivated) vx::Timer::Pause(timer);
}

void RVInGame_SpeedModule::SecondChanceActions()
{
    if (!isActivated) return;
    ZoomOutCamera();
    vx::Timer::Resume(timer);
    MakePlayerInvincibleFor(managersRefs, 3);
}

} // namespace vexlo
