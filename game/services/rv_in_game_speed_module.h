#pragma once
// RVInGame_SpeedModule: the in-game rewarded speed boost itself (30 s of extra speed, the camera
// pulled back, the body pulsing), paused over a second-chance video and cancelled on loss.

#include "engine/scene/component.h"
#include "engine/timer/timer.h"
#include "engine/tween/ease.h"

namespace vexlo {

class ManagersRefs;

/// States: idle -> active (TryRVCompletedActions) -> idle (timer completes or TryCancelSpeedBoost).
/// While a second-chance video plays an active boost's timer is paused; watching it resumes the
/// boost with the camera pulled back again. The boost's timer runs in game time.
class RVInGame_SpeedModule : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    float duration = 30;
    float speedBoost = 5;
    float cameraZTransformIncrement = -1.3f;
    // The eating-pulse parameters handed to the body's pulse effect (designer values).
    int pulseBodyPartsCount = 6;
    float headScaleUpDuration = 0.12f;
    float headScaleUpRelativeAddition = 0.3f;
    vx::Ease headEase = vx::Ease::OutQuad;
    float scaleUpDuration = 0.12f;
    float scaleUpMultiplier = 1.3f;
    vx::Ease ease = vx::Ease::OutQuad;
    float delayForNextBodyPart = 0.03f;
    float minTimeBetweenVFX = 0.55f;
    float minOwnerDelay = 1;
    float zoomSmoothing = 5;
    bool isActivated = false;
    vx::TimerHandle timer;

    bool IsActivated() const { return isActivated; }

    /// The video was watched: the boost starts (refused with a logged error while one runs).
    void TryRVCompletedActions();
    /// Every frame of the boost: asks the body to pulse.
    void SpeedBoostTimerUpdate(float timePassed);
    /// Ends a running boost: speed back, camera back (unless the player is dead). No-op when idle.
    void TryCancelSpeedBoost();
    /// A second-chance video is about to play: a running boost's timer pauses.
    void SecondChanceVideoWillStartActions();
    /// The second-chance video was watched: a running boost resumes, camera pulled back again,
    /// with 3 s of invincibility.
    void SecondChanceActions();
    void ZoomOutCamera();
    /// Moves the camera back in unless the local player's snake is destroyed.
    void TryZoomInCamera();
};

/// True while fever mode runs for the local player (its own invincibility then stands).
bool IsFeverModeActive(const ManagersRefs* refs);

} // namespace vexlo
