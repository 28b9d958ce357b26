/*
 * Shows a canvas by activating its object and hides it from a timer, a finished scene load or a
 * direct HideGUI call. The ShowGUI overloads all end in the four-argument one, which clears the
 * finish flags, shows the canvas and restarts the one timer.
 */
#include "game/gui/show_gui_for.h"

#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/gui/screen_timer.h"
#include "game/util/scale_up_down.h"

namespace vexlo {

void ShowGUIFor::Start()
{
    if (autoDisableGameObject && canvas) canvas->gameObject().SetActive(false);
}

void ShowGUIFor::OnEnable()
{
    // A nonzero id means the listener is already added, so a repeated enable does not subscribe
    // twice.
    if (!vx::Runtime::HasCurrent() || sceneLoadedListener) return;
    sceneLoadedListener = vx::Runtime::Current().scenes().sceneLoaded.Add(
        [this](vx::Scene, vx::LoadSceneMode) { OnSceneFinishedLoading(); });
}

void ShowGUIFor::OnDisable()
{
    if (sceneLoadedListener && vx::Runtime::HasCurrent())
        vx::Runtime::Current().scenes().sceneLoaded.Remove(sceneLoadedListener);
    sceneLoadedListener = 0;
}

void ShowGUIFor::ShowGUI()
{
    ShowGUI(kShowUntilHidden, 0, false, false);
}

void ShowGUIFor::ShowGUI(float duration, float countDownValueSeconds, bool showCountDown)
{
    ShowGUI(duration, countDownValueSeconds, showCountDown, false);
}

void ShowGUIFor::ShowGUI(float duration, float countDownValueSeconds, bool showCountDown, bool useMinTime)
{
    // Cleared on each show, so a load that finished during an earlier show does not count towards
    // this one.
    didMinDurationFinish = false;
    didSceneFinishLoading = false;
    useMinDuration = useMinTime;
    ShowCanvas();
    if (scaleUpDown) scaleUpDown->ResetScaleAndStartAnimation(1);
    if (countDownNumberLabel) {
        countDownNumberLabel->SetEnabled(showCountDown);
        countDownNumberLabel->text = CountdownNumberText(countDownValueSeconds);
    }
    RestartScreenTimer(
        timerRef, duration, *this,
        [this] {
            didMinDurationFinish = true;
            // In minimum-duration mode the later event hides the screen. With a duration of 3 s, a
            // load finishing at 1 s leaves the hiding to this timer, while one finishing at 5 s
            // hides it from OnSceneFinishedLoading.
            if (!useMinDuration || didSceneFinishLoading) HideGUI();
        },
        [this, countDownValueSeconds](float elapsed) {
            ShowCountdownRemaining(countDownNumberLabel, countDownValueSeconds, elapsed);
        });
}

void ShowGUIFor::OnSceneFinishedLoading()
{
    didSceneFinishLoading = true;
    if (useMinDuration && didMinDurationFinish) HideGUI();
}

void ShowGUIFor::ShowCanvas()
{
    if (canvas) canvas->gameObject().SetActive(true);
}

void ShowGUIFor::HideGUI()
{
    if (canvas) canvas->gameObject().SetActive(false);
}

bool ShowGUIFor::IsShown() const
{
    return canvas && canvas->gameObject().activeSelf();
}

} // namespace vexlo
