/*
 * Runs the fever gauge as a store of seconds that kills and energy fill and time drains. Reaching
 * maxSeconds starts fever through FeverModeModule; running dry ends it. A crash during fever and
 * the loss of the player end it early, each with its own aftermath. The flag isFeverModeActive
 * selects the drain and gain rates and must change together with the effect module's state, which
 * is why each ending resets both.
 */
#include "game/pickups/fever_mode_timer_module.h"

#include "engine/time/time.h"
#include "game/core/managers_refs.h"
#include "game/pickups/fever_mode_module.h"
#include "game/pickups/fever_timer_gui_module.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/presentation/invincibility_vfx_module.h"
#include "game/score/score_up_manager_vexlo.h"
#include "game/services/vibration_manager_vexlo.h"
#include "game/skins/snake_flash_body_module.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_refs_core.h"

#include <algorithm>

namespace vexlo {

namespace {

SnakeRefsCore* FeverTimerLocalPlayer(const ManagersRefs* refs)
{
    if (!refs) refs = ManagersRefs::instance;
    return refs ? refs->localPlayer : nullptr;
}

} // namespace

FeverModeTimerModule* FeverTimer(const ManagersRefs* refs)
{
    if (!refs) refs = ManagersRefs::instance;
    return refs ? refs->feverModeTimerModule : nullptr;
}

FeverTimerGUIModule* FeverModeTimerModule::PlayerGauge() const
{
    const SnakeRefsCore* player = FeverTimerLocalPlayer(managersRefs);
    return player && player->snakeHeadModule ? player->snakeHeadModule->feverTimerGUIModule : nullptr;
}

// A missing player or destroyer module counts as destroyed, so AddSeconds adds nothing until both
// exist.
bool FeverModeTimerModule::PlayerIsDestroyed() const
{
    const SnakeRefsCore* player = FeverTimerLocalPlayer(managersRefs);
    return !player || !player->SnakeDestroyerModule || player->SnakeDestroyerModule->isDestroyed;
}

void FeverModeTimerModule::Start()
{
    if (!IsFeatureEnabled()) return;
    if (FeverTimerGUIModule* gauge = PlayerGauge()) {
        gauge->ActivateGameObject(true);
        gauge->SetTimerColor(normalColor);
    }
}

void FeverModeTimerModule::Update()
{
    // An empty gauge has nothing to drain, and its display was already brought to zero on the
    // frame it ran out.
    if (secondsAccumulator <= 0) return;
    secondsAccumulator -= (isFeverModeActive ? decreaseSpeedInSecondsFeverMode : decreaseSpeedInSeconds) *
                          vx::Time::deltaTime();
    // Outside fever the store may be left slightly below zero here; AddSeconds clears that before
    // adding.
    if (secondsAccumulator <= 0 && isFeverModeActive) CancelFeverMode();
    // Gains reach the screen through this call, since AddSeconds changes the store without
    // touching the display.
    UpdateTimerGUI();
}

void FeverModeTimerModule::TryRegisterKill()
{
    if (!IsFeatureEnabled()) return;
    AddSeconds(isFeverModeActive ? secondsIncreasePerKillFever : secondsIncreasePerKill);
}

void FeverModeTimerModule::RegisterEnergy()
{
    AddSeconds(isFeverModeActive ? secondsIncreasePerEnergyFever : secondsIncreasePerEnergy);
}

void FeverModeTimerModule::AddSeconds(float seconds)
{
    if (PlayerIsDestroyed()) return;
    // Without this, the last frame's overshoot would be taken from the gain: -0.01 plus 0.5 would
    // give 0.49.
    if (secondsAccumulator < 0) secondsAccumulator = 0;
    secondsAccumulator += seconds;
    if (secondsAccumulator < maxSeconds) return;
    // Anything above the cap is lost: with a cap of 10, 9.8 plus 0.5 stays at 10.
    secondsAccumulator = maxSeconds;
    // During fever, gains can refill the gauge and so prolong it, but a full gauge does not start
    // fever or count it again.
    if (isFeverModeActive) return;
    isFeverModeActive = true;
    ++feverCount;
    if (managersRefs && managersRefs->feverModeModule) managersRefs->feverModeModule->StartFeverMode();
    if (FeverTimerGUIModule* gauge = PlayerGauge()) gauge->SetTimerColor(feverModeColor);
}

void FeverModeTimerModule::UpdateTimerGUI()
{
    // A maxSeconds of zero or less shows an empty gauge instead of dividing by it. The lower clamp
    // hides the small negative left by Update; the cap in AddSeconds keeps the ratio from passing
    // 1.
    const float ratio = maxSeconds > 0 ? std::max(secondsAccumulator / maxSeconds, 0.0f) : 0.0f;
    if (FeverTimerGUIModule* gauge = PlayerGauge()) gauge->TweenTimerTo(ratio);
}

void FeverModeTimerModule::CancelFeverMode()
{
    secondsAccumulator = 0;
    isFeverModeActive = false;
    // Has to run before the shield and glow calls below, because the effect module sets its own
    // versions of both while cancelling.
    if (managersRefs && managersRefs->feverModeModule) managersRefs->feverModeModule->CancelFeverMode();
    // Replaces the effect module's short shield and slow fade: the player gets a moment to
    // steer clear of whatever the fever let it plough through.
    SnakeRefsCore* player = FeverTimerLocalPlayer(managersRefs);
    if (player && player->SnakeDestroyerModule)
        player->SnakeDestroyerModule->MakeInvinsibleFor(kAfterFeverInvincibility);
    if (managersRefs && managersRefs->invincibilityVFXModule)
        managersRefs->invincibilityVFXModule->ShowInvincibilityVFX(false, kAfterFeverGlowFade);
    if (FeverTimerGUIModule* gauge = PlayerGauge()) gauge->SetTimerColor(normalColor);
    UpdateTimerGUI();
}

// Ends fever without the grace shield that CancelFeverMode gives. Outside fever it does nothing,
// so seconds already gathered stay in the gauge.
void FeverModeTimerModule::CancelFeverOnPlayerLoss()
{
    if (!isFeverModeActive) return;
    secondsAccumulator = 0;
    isFeverModeActive = false;
    if (managersRefs && managersRefs->feverModeModule) managersRefs->feverModeModule->CancelFeverMode();
    if (SnakeRefsCore* player = FeverTimerLocalPlayer(managersRefs))
        if (player->SnakeDestroyerModule) player->SnakeDestroyerModule->CancelInvinsible();
    if (FeverTimerGUIModule* gauge = PlayerGauge()) gauge->SetTimerColor(normalColor);
    UpdateTimerGUI();
}

void FeverModeTimerModule::TryRegisterPlayerInvincibleLost()
{
    // Only a crash during fever counts; the same event outside fever changes nothing here.
    if (!IsFeatureEnabled() || !isFeverModeActive) return;
    ++crashCount;
    // Empties the gauge and gives the player the after-fever shield, so the crash costs the fever
    // and not only part of its time. The calls after it are feedback: shake, flash, text and
    // vibration.
    CancelFeverMode();
    if (CameraFollowZarnik* follow = CameraFollowZarnik::instance)
        follow->ShakeCamera(shakeScaler, shakeDuration);
    SnakeRefsCore* player = FeverTimerLocalPlayer(managersRefs);
    if (player && player->snakeFlashBodyModule) player->snakeFlashBodyModule->FlashExtraHitCancelled();
    if (ScoreUpManagerVexlo* scoreUps = managersRefs ? managersRefs->scoreUpManagerVexlo : nullptr) {
        // Clears older texts first so that the crash text is not hidden with them.
        scoreUps->HideActiveScoreUps();
        scoreUps->ShowItemScoreUp(kCrashedText, crashedScoreUpColor, crashedScoreUpMovementDuration,
                                  crashedScoreUPStillDuration);
    }
    if (VibrationManagerVexlo* vibration = managersRefs ? managersRefs->vibrationManagerVexlo : nullptr)
        vibration->ExtraHitCancelledVibrate();
}

} // namespace vexlo
