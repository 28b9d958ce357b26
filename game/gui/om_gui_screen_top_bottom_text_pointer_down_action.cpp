/*
 * Shows a top and a bottom text and runs an action when the pointer goes down on the screen,
 * without using a button. ShowGUI stores the action as a listener on an event of its own, and
 * OnPointerDown raises that event.
 */
#include "game/gui/om_gui_screen_top_bottom_text_pointer_down_action.h"

#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"

namespace vexlo {

void OMGuiScreenTopBottomTextPointerDownAction::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::FirstIfSingleton, isSingleton,
                              ScreenSurvival::Flag, dontDestroyOnLoad);
}

void OMGuiScreenTopBottomTextPointerDownAction::OnDestroy()
{
    UnregisterScreen(instance, this);
}

void OMGuiScreenTopBottomTextPointerDownAction::ShowGUI(const std::string& topMessage,
                                                        const std::string& tapToRestartMessage,
                                                        ScreenAction pointerDownAction)
{
    ShowGUI(kShowUntilHiddenShort, topMessage, tapToRestartMessage, std::move(pointerDownAction));
}

void OMGuiScreenTopBottomTextPointerDownAction::ShowGUI(float duration, const std::string& topMessage,
                                                        const std::string& tapToRestartMessage,
                                                        ScreenAction pointerDownAction)
{
    if (showGUIFor) showGUIFor->ShowGUI(duration, 0, false);
    if (topLabel) topLabel->text = topMessage;
    if (bottomLabel) bottomLabel->text = tapToRestartMessage;
    // Done before the null check, so showing the screen with an empty action also drops the
    // previous one.
    onPointerDownAction.RemoveOwner(this);
    if (pointerDownAction) onPointerDownAction.Add(std::move(pointerDownAction), this);
}

void OMGuiScreenTopBottomTextPointerDownAction::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
}

void OMGuiScreenTopBottomTextPointerDownAction::OnPointerDown(const vx::PointerEventData&)
{
    // Raised on the press, not on release, and on every press: the action stays bound until the
    // next ShowGUI, so it must tolerate being run more than once.
    onPointerDownAction.Raise();
}

} // namespace vexlo
