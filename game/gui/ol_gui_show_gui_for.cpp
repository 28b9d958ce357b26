#include "game/gui/ol_gui_show_gui_for.h"

#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/gui/screen_timer.h"
#include "game/gui/show_gui_for.h"
#include "game/util/scale_up_down.h"

namespace vexlo {

void OLGuiShowGuiFor::OnEnable()
{
    if (!vx::Runtime::HasCurrent() || sceneLoadedListener) return;
    sceneLoadedListener =
        vx::Runtime::Current().scenes().sceneLoaded.Add([this](vx::Scene, vx::LoadSceneMode) {
            didSceneFinishLoading = true;
            if (useMinDuration && didMinDurationFinish) HideGUI();
        });
}

void OLGuiShowGuiFor::OnDisable()
{
    if (sceneLoadedListener && vx::Runtime::HasCurrent())
        vx::Runtime::Current().scenes().sceneLoaded.Remove(sceneLoadedListener);
    sceneLoadedListener = 0;
}

void OLGuiShowGuiFor::ShowGUI()
{
    ShowGUI(kShowUntilHidden, 0, false, false);
}

void OLGuiShowGuiFor::ShowGUI(float duration, float countDownValueSeconds, bool showCountDown)
{
    ShowGUI(duration, countDownValueSeconds, showCountDown, false);
}

void OLGuiShowGuiFor::ShowGUI(float duration, float countDownValueSeconds, bool showCountDown,
                              bool useMinTime)
{
    didMinDurationFinish = false;
    didSceneFinishLoading = false;
    useMinDuration = useMinTime;
    if (canvas) {
        canvas->gameObject().SetActive(true);
        if (disableCanvasOnly) canvas->SetEnabled(true);
    }
    if (scaleUpDown) scaleUpDown->ResetScaleAndStartAnimation(1);
    if (countDownNumberLabel) {
        countDownNumberLabel->SetEnabled(showCountDown);
        countDownNumberLabel->text = CountdownNumberText(countDownValueSeconds);
    }
    RestartScreenTimer(
        timerRef, duration, *this,
        [this] {
            didMinDurationFinish = true;
            if (!useMinDuration || didSceneFinishLoading) HideGUI();
        },
        [this, countDownValueSeconds](float elapsed) {
            ShowCountdownRemaining(countDownNumberLabel, countDownValueSeconds, elapsed);
        });
}

void OLGuiShowGuiFor::HideGUI()
{
    if (!canvas) return;
    if (disableCanvasOnly)
        canvas->SetEnabled(false);
    else
        canvas->gameObject().SetActive(false);
}

bool OLGuiShowGuiFor::IsShown() const
{
    return canvas && canvas->gameObject().activeSelf() && (!disableCanvasOnly || canvas->enabled());
}

void OLGuiShowGuiFor::SetupHideButton(vx::Button* button, bool buttonAutoHideWindow,
                                      ScreenAction hideWindowAction, ScreenAction additionalAction)
{
    if (!button) return;
    button->onClick.RemoveOwner(this);
    if (buttonAutoHideWindow && hideWindowAction) button->onClick.Add(std::move(hideWindowAction), this);
    if (additionalAction) button->onClick.Add(std::move(additionalAction), this);
}

void OLGuiShowGuiFor::SetupNormalButton(vx::Button* button, ScreenAction buttonAction)
{
    ReplaceRuntimeListeners(button, this, std::move(buttonAction));
}

} // namespace vexlo
