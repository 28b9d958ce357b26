/*
 * Offers a timed choice that ends by watching, skipping or letting the countdown run out. ShowGUI
 * wraps each action with its optional hide, replaces what the previous show registered, restarts
 * the timer and then shows the screen. HideGUI cancels the timer, so a choice that hides the
 * screen also prevents the time-out action.
 */
#include "game/gui/om_gui_vexlo_second_chance.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"

namespace vexlo {

namespace {

// The action, then the screen's own hide when asked for.
ScreenAction WithAutoHide(ScreenAction action, bool autoHide, OMGUI_Vexlo_SecondChance* screen)
{
    // An empty action stays empty here, whereas with auto-hide the result is a callable that hides
    // the screen even when there is no action to run.
    if (!autoHide) return action;
    return [action = std::move(action), screen] {
        if (action) action();
        screen->HideGUI();
    };
}

} // namespace

void OMGUI_Vexlo_SecondChance::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::Overwrite, isSimpleSingleton,
                              ScreenSurvival::Never, false);
}

void OMGUI_Vexlo_SecondChance::OnDestroy() { UnregisterScreen(instance, this); }

void OMGUI_Vexlo_SecondChance::ShowGUI(float duration, float countDownValueSeconds, ScreenAction watchAdAction,
                                       ScreenAction skipAction, ScreenAction timerRunsOutAction,
                                       bool watchAdActionAutoHide, bool skipActionAutoHide,
                                       bool timerRunsOutActionAutoHides)
{
    ReplaceRuntimeListeners(watchAdButton, this, WithAutoHide(std::move(watchAdAction), watchAdActionAutoHide, this));
    ReplaceRuntimeListeners(skipButton, this, WithAutoHide(std::move(skipAction), skipActionAutoHide, this));
    timerRunsOutEvent.RemoveOwner(this);
    // With neither an action nor auto-hide the wrapped function is empty, so no listener is added.
    if (ScreenAction a = WithAutoHide(std::move(timerRunsOutAction), timerRunsOutActionAutoHides, this))
        timerRunsOutEvent.Add(std::move(a), this);
    if (heartImage) heartImage->fillAmount = 1;

    // Stops the countdown of an earlier show, which could otherwise raise the event during this
    // one.
    vx::Timer::Cancel(timer);
    const float countdown = countDownValueSeconds;
    timer = vx::Timer::Register(
        countdown,
        [this] {
            // The handle is cleared before the event is raised, because a listener may call
            // ShowGUI and store a new timer that must not be wiped afterwards.
            timer = {};
            timerRunsOutEvent.Raise();
        },
        [this, countdown](float elapsed) {
            // With a countdown of 5 and 2 seconds elapsed the heart is (5 - 2) / 5 = 0.6 full. The
            // check keeps a countdown of 0 from dividing by zero.
            if (heartImage && countdown > 0) heartImage->fillAmount = (countdown - elapsed) / countdown;
        },
        false, true, this);
    if (showGUIFor) showGUIFor->ShowGUI(duration, countDownValueSeconds, true);
}

void OMGUI_Vexlo_SecondChance::HideGUI()
{
    vx::Timer::Cancel(timer);
    timer = {};
    if (showGUIFor) showGUIFor->HideGUI();
}

bool OMGUI_Vexlo_SecondChance::IsShown() const { return showGUIFor && showGUIFor->IsShown(); }

} // namespace vexlo
