/*
 * Puts two messages and one tap action on the loss screen, while ShowGUIFor handles its visibility
 * and duration. The short ShowGUI forwards to the timed one, so both bind the button the same way.
 */
#include "game/gui/om_gui_loss_screen_tap_to_restart.h"

#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"

namespace vexlo {

void OMGuiLossScreenTapToRestart::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::FirstIfSingleton, isSingleton, ScreenSurvival::Flag,
                              dontDestroyOnLoad);
}

void OMGuiLossScreenTapToRestart::OnDestroy() { UnregisterScreen(instance, this); }

void OMGuiLossScreenTapToRestart::ShowGUI(const std::string& topMessage, const std::string& tapToRestartMessage,
                                          ScreenAction tapAction)
{
    ShowGUI(kShowUntilHiddenShort, topMessage, tapToRestartMessage, std::move(tapAction));
}

void OMGuiLossScreenTapToRestart::ShowGUI(float duration, const std::string& topMessage,
                                          const std::string& tapToRestartMessage, ScreenAction tapAction)
{
    if (showGUIFor) showGUIFor->ShowGUI(duration, 0, false);
    if (progressLabel) progressLabel->text = topMessage;
    if (tapToRestartLabel) tapToRestartLabel->text = tapToRestartMessage;
    // Replaces the action from the previous loss, so one tap does not also run older restarts.
    // HideGUI leaves the binding and the texts in place until the next ShowGUI.
    ReplaceRuntimeListeners(tapToRestartButton, this, std::move(tapAction));
}

void OMGuiLossScreenTapToRestart::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
}

} // namespace vexlo
