/*
 * Registers the credits window as a shared instance and passes show and hide requests on to
 * ShowGUIFor. The button handler reaches the window through that instance and does nothing when
 * there is none.
 */
#include "game/gui/om_gui_credits.h"

#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"

namespace vexlo {

void OMGuiCredits::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::FirstIfSingleton, isSingleton,
                              ScreenSurvival::FlagRootOnly, dontDestroyOnLoad);
}

void OMGuiCredits::OnDestroy()
{
    // Pairs with the registration in Awake.
    UnregisterScreen(instance, this);
}

void OMGuiCredits::ShowGUI()
{
    ShowGUI(kShowUntilHiddenShort);
}

void OMGuiCredits::ShowGUI(float duration)
{
    if (showGUIFor) showGUIFor->ShowGUI(duration, 0, false, false);
}

void OMGuiCredits::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
}

void OMGuiButtonFuncs::ShowOMGuiCredits()
{
    if (OMGuiCredits::instance) OMGuiCredits::instance->ShowGUI();
}

} // namespace vexlo
