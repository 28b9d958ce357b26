/*
 * Shows a canvas with a text and a number for a set time. ShowGUI activates the canvas, writes the
 * starting number and starts a timer that rewrites the number as time passes and calls HideGUI at
 * its end.
 */
#include "game/gui/one_method_gui_count_down_canvas.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/screen_timer.h"
#include "game/util/scale_up_down.h"

namespace vexlo {

void OneMethodGUICountDownCanvas::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::First, true, ScreenSurvival::Flag,
                              dontDestroyOnLoad);
}

void OneMethodGUICountDownCanvas::OnDestroy()
{
    UnregisterScreen(instance, this);
}

void OneMethodGUICountDownCanvas::Start()
{
    if (autoDisableGameObject) (canvasGameObject ? *canvasGameObject : gameObject()).SetActive(false);
}

void OneMethodGUICountDownCanvas::ShowGUI(float duration, bool showCountDown)
{
    // Passes the label's own text back in, so the full overload writes it again unchanged.
    ShowGUI(duration, showCountDown, countDownLabel ? countDownLabel->text : std::string());
}

void OneMethodGUICountDownCanvas::ShowGUI(float duration, bool showCountDown, const std::string& text)
{
    if (canvasGameObject) canvasGameObject->SetActive(true);
    if (scaleUpDown) scaleUpDown->ResetScaleAndStartAnimation(1);
    if (countDownNumberLabel) {
        countDownNumberLabel->SetEnabled(showCountDown);
        // Written before the timer starts, so the number of an earlier show is not left standing
        // until the first tick.
        countDownNumberLabel->text = CountdownNumberText(duration);
    }
    if (countDownLabel) countDownLabel->text = text;
    // Each show uses the same timerRef, so that a new show takes over from a countdown still
    // running, whose end would otherwise hide the screen early.
    RestartScreenTimer(
        timerRef, duration, *this, [this] { HideGUI(); },
        [this, duration](float elapsed) { ShowCountdownRemaining(countDownNumberLabel, duration, elapsed); });
}

void OneMethodGUICountDownCanvas::HideGUI()
{
    if (canvasGameObject) canvasGameObject->SetActive(false);
}

} // namespace vexlo
