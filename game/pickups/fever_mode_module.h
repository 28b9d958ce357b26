#pragma once
// FeverModeModule: what fever does to the local player while it runs: extra speed, a shield
// until it ends, the glow, the camera moved in, the body's pulse waves and the "Hyper !" text.

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"
#include "engine/tween/ease.h"

namespace vexlo {

class ManagersRefs;

/// Start and cancel are guarded by `isActive`: a second start or cancel does nothing, so the
/// camera always moves back by exactly what it moved in (unless the player is dead by then).
class FeverModeModule : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    float extraFeverSpeed = 4;
    float cameraZTransformIncrement = 2;
    float zoomSmoothing = 5;
    // The body-pulse wave asked for every pulse tick.
    int pulseBodyPartsCount = 15;
    float headScaleUpDuration = 0.25f;
    float headScaleUpRelativeAddition = 0.5f;
    vx::Ease headEase = vx::Ease::InOutSine;
    float scaleUpDuration = 0.2f;
    float scaleUpMultiplier = 1.4f;
    vx::Ease ease = vx::Ease::InSine;
    float minTimeBetweenVFX = 0.55f;
    float delayForNextBodyPart = 0.075f;
    float minOwnerDelay = 1;
    vx::Color feverScoreUpColor{1, 0, 0, 1};
    float scoreUpMovementDuration = 0.25f;
    float scoreUpStillDuration = 1.15f;
    bool isActive = false;
    vx::TimerHandle scalePulseTimer;

    static constexpr const char* kHyperText = "Hyper !";
    /// "Until fever ends": the shield outlasts any game.
    static constexpr float kFeverInvincibility = 1000000000.0f;
    static constexpr float kPulseInterval = 0.05f;

    void StartFeverMode();
    void CancelFeverMode();
    /// Moves the camera back out by the fever's step, unless the player is dead.
    void TryZoomInCamera();
    void ScalePulseTimerUpdate();
};

} // namespace vexlo
