/*
 * Fills in and shows a modal window with one button and hides it when a timer ends. The shorter
 * ShowGUI adds a white icon colour and passes everything on to the full one, which sets icon,
 * texts and countdown, swaps the button's action and restarts the timer. The timer's tick callback
 * rewrites the countdown label and its end callback calls HideGUI.
 */
#include "game/gui/one_method_gui_modal_ok.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/screen_timer.h"
#include "game/util/scale_up_down.h"

namespace vexlo {

void OneMethodGUIModalOK::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::First, true, ScreenSurvival::FlagRootOnly,
                              dontDestroyOnLoad);
}

void OneMethodGUIModalOK::OnDestroy()
{
    UnregisterScreen(instance, this);
}

void OneMethodGUIModalOK::Start()
{
    if (autoDisableGameObject) (canvasGameObject ? *canvasGameObject : gameObject()).SetActive(false);
}

void OneMethodGUIModalOK::ShowGUI(float duration, float countDownValueSeconds, bool showCountDown,
                                  const std::string& title, const std::string& sprite,
                                  const std::string& description, ScreenAction okAction)
{
    ShowGUI(duration, countDownValueSeconds, showCountDown, title, sprite, description, std::move(okAction),
            vx::Color(1, 1, 1, 1));
}

void OneMethodGUIModalOK::ShowGUI(float duration, float countDownValueSeconds, bool showCountDown,
                                  const std::string& title, const std::string& sprite,
                                  const std::string& description, ScreenAction okAction,
                                  const vx::Color& imageColor)
{
    if (image) image->color = imageColor;
    if (canvasGameObject) canvasGameObject->SetActive(true);
    if (scaleUpDown) scaleUpDown->ResetScaleAndStartAnimation(1);
    // The starting number is written here so that the label does not keep the previous call's
    // number until the first tick.
    if (countDownNumberLabel) {
        countDownNumberLabel->SetEnabled(showCountDown);
        countDownNumberLabel->text = CountdownNumberText(countDownValueSeconds);
    }
    if (titleLabel) titleLabel->text = title;
    if (image) image->sprite = sprite.empty() ? defaultIconSprite : sprite;
    if (descriptionLabel) descriptionLabel->text = description;
    // The previous caller's action is replaced, so a press does not also run actions from earlier
    // shows.
    ReplaceRuntimeListeners(okButton, this, std::move(okAction));
    // Only duration decides when the window closes; countDownValueSeconds feeds the label alone,
    // so the two may differ. It is captured by value because the ticks come after this call has
    // returned.
    RestartScreenTimer(
        timerRef, duration, *this, [this] { HideGUI(); },
        [this, countDownValueSeconds](float elapsed) {
            ShowCountdownRemaining(countDownNumberLabel, countDownValueSeconds, elapsed);
        });
}

void OneMethodGUIModalOK::HideGUI()
{
    if (canvasGameObject) canvasGameObject->SetActive(false);
}

} // namespace vexlo
