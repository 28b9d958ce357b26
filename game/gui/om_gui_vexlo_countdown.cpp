/*
 * Shows a title with a countdown by handing visibility and timing to ShowGUIFor; the class keeps
 * no timer of its own.
 */
#include "game/gui/om_gui_vexlo_countdown.h"

#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"

namespace vexlo {

void OMGUI_Vexlo_Countdown::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::FirstIfSingleton, isSingleton,
                              ScreenSurvival::FlagRootOnly, dontDestroyOnLoad);
}

void OMGUI_Vexlo_Countdown::OnDestroy() { UnregisterScreen(instance, this); }

void OMGUI_Vexlo_Countdown::ShowGUI(float duration, const std::string& title)
{
    // The duration goes in twice, as the time on screen and as the number to count from.
    if (showGUIFor) showGUIFor->ShowGUI(duration, duration, true, false);
    if (titleLabel) titleLabel->text = title;
}

void OMGUI_Vexlo_Countdown::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
}

} // namespace vexlo
