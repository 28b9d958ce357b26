/*
 * Fills a title, a description and an OK action into a window whose timing and countdown belong to
 * ShowGUIFor. The short ShowGUI forwards to the full one with no countdown.
 */
#include "game/gui/om_gui_ok_window.h"

#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"

namespace vexlo {

void OMGuiOkWindow::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::First, true, ScreenSurvival::Flag,
                              dontDestroyOnLoad);
}

void OMGuiOkWindow::OnDestroy()
{
    UnregisterScreen(instance, this);
}

void OMGuiOkWindow::ShowGUI(const std::string& title, const std::string& description, ScreenAction okAction)
{
    ShowGUI(kShowUntilHidden, 0, false, title, description, std::move(okAction));
}

void OMGuiOkWindow::ShowGUI(float duration, float countDownValueSeconds, bool showCountDown,
                            const std::string& title, const std::string& description, ScreenAction okAction)
{
    if (showGUIFor) showGUIFor->ShowGUI(duration, countDownValueSeconds, showCountDown, false);
    if (titleLabel) titleLabel->text = title;
    if (descriptionLabel) descriptionLabel->text = description;
    // Only okAction is bound here, with no hiding added: an action that should close the window
    // has to call HideGUI itself.
    ReplaceRuntimeListeners(okButton, this, std::move(okAction));
}

void OMGuiOkWindow::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
}

} // namespace vexlo
