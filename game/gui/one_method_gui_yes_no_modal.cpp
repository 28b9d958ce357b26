/*
 * Asks a yes or no question by filling in two texts and two button actions, while ShowGUIFor does
 * the showing, timing and hiding. The short ShowGUI forwards to the full one with no countdown and
 * an empty "no" action.
 */
#include "game/gui/one_method_gui_yes_no_modal.h"

#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"

namespace vexlo {

void OneMethodGUIYesNoModal::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::First, true, ScreenSurvival::Flag,
                              dontDestroyOnLoad);
}

void OneMethodGUIYesNoModal::OnDestroy()
{
    UnregisterScreen(instance, this);
}

void OneMethodGUIYesNoModal::ShowGUI(float duration, const std::string& title, const std::string& description,
                                     ScreenAction yesAction)
{
    ShowGUI(duration, 0, false, title, description, std::move(yesAction), {});
}

void OneMethodGUIYesNoModal::ShowGUI(float duration, float countDownValueSeconds, bool showCountDown,
                                     const std::string& title, const std::string& description,
                                     ScreenAction yesAction, ScreenAction noAction)
{
    if (showGUIFor) showGUIFor->ShowGUI(duration, countDownValueSeconds, showCountDown);
    if (titleLabel) titleLabel->text = title;
    if (descriptionLabel) descriptionLabel->text = description;
    // Both buttons are rewritten on every show, even with an empty action; otherwise "no" could
    // still run the action given for an earlier question.
    ReplaceRuntimeListeners(yesButton, this, std::move(yesAction));
    ReplaceRuntimeListeners(noButton, this, std::move(noAction));
}

void OneMethodGUIYesNoModal::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
}

} // namespace vexlo
