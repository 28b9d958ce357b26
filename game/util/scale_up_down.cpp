/*
 * Moves the scale a fraction of the remaining distance toward one end each frame and turns round
 * near it. ResetScaleAndStartAnimation arms the count and enables the component; the shrinking
 * branch counts and disables it. Awake must record defaultScale before a reset restores it.
 */
#include "game/util/scale_up_down.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace vexlo {

void ScaleUpDown::Awake()
{
    defaultScale = transform().localScale();
}

void ScaleUpDown::Start()
{
    if (startDisabled) SetEnabled(false);
}

void ScaleUpDown::ResetScale()
{
    transform().SetLocalScale(defaultScale);
}

void ScaleUpDown::ResetScaleAndStartAnimation(int pulses)
{
    deactivationCount = pulses;
    isCountEnabled = true;
    count = 0;
    isIncreasing = true;
    ResetScale();
    SetEnabled(true);
}

void ScaleUpDown::Update()
{
    // Clamped so a long frame lands on the target instead of overshooting: at smoothing 5, 0.2 s
    // or more gives 1.
    const float k = vx::Mathf::Clamp01(smoothing * vx::Time::deltaTime());
    vx::Vector3 s = transform().localScale();
    if (isIncreasing) {
        s = s + (maxScale - s) * k;
        // Easing only nears the target, so threshold decides the turn: by default 3.63 - 0.4 =
        // 3.23, a uniform scale of about 1.04.
        if (s.sqrMagnitude() + threshold >= maxScale.sqrMagnitude()) isIncreasing = false;
    } else {
        s = s + (minScale - s) * k;
        if (s.sqrMagnitude() - threshold <= minScale.sqrMagnitude()) {
            isIncreasing = true;
            if (isCountEnabled && ++count >= deactivationCount) {
                count = 0;
                SetEnabled(false);
                ResetScale();
                // Falling through would overwrite the rest scale with s.
                return;
            }
        }
    }
    if (tapFingerAnimation && image) {
        const std::string& wanted =
            s.sqrMagnitude() < tapSpriteScaleActivationThreshold.sqrMagnitude() ? tapSprite : normalSprite;
        if (image->sprite != wanted) image->sprite = wanted;
    }
    transform().SetLocalScale(s);
}

} // namespace vexlo
