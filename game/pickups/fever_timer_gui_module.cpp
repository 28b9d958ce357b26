/*
 * Eases the ring's fill toward the last ratio asked for. A new ratio switches the component on,
 * and its own Update switches it off on arrival or when there is no image.
 */
#include "game/pickups/fever_timer_gui_module.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

#include <cmath>

namespace vexlo {

void FeverTimerGUIModule::Awake()
{
    if (canvasGO) canvasGO->SetActive(false);
}

void FeverTimerGUIModule::Update()
{
    if (!timerImage) {
        SetEnabled(false);
        return;
    }
    const float fill = timerImage->fillAmount;
    if (std::fabs(fill - targetRatio) < 0.05f) {
        timerImage->fillAmount = targetRatio;
        SetEnabled(false);
        return;
    }
    // The step is a share of the remaining gap: at smoothing 5 and a 0.02 s frame it is 10%, and
    // the clamp keeps a long frame from overshooting.
    timerImage->fillAmount =
        fill + (targetRatio - fill) * vx::Mathf::Clamp01(smoothing * vx::Time::deltaTime());
}

void FeverTimerGUIModule::TweenTimerTo(float ratio)
{
    targetRatio = ratio;
    if (!enabled()) SetEnabled(true);
}

void FeverTimerGUIModule::SetTimerColor(const vx::Color& color)
{
    if (timerImage) timerImage->color = color;
}

void FeverTimerGUIModule::ActivateGameObject(bool isActive)
{
    if (canvasGO) canvasGO->SetActive(isActive);
}

} // namespace vexlo
