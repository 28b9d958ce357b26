/*
 * Fills the loss screen and shows it through ShowGUIFor. The ShowGUI overloads form a chain: the
 * one without a duration supplies an until-hidden one, the next writes the three texts, and the
 * last starts the display and sets the slider, kill count and tap action. Calling the last one
 * directly therefore leaves the texts of the previous show in place.
 */
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"

namespace vexlo {

void OMGUI_Vexlo_LossScreenTapToRestart::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::FirstIfSingleton, isSingleton,
                              ScreenSurvival::FlagRootOnly, dontDestroyOnLoad);
}

void OMGUI_Vexlo_LossScreenTapToRestart::OnDestroy() { UnregisterScreen(instance, this); }

void OMGUI_Vexlo_LossScreenTapToRestart::ShowGUI(const std::string& title, const std::string& topMessage,
                                                 const std::string& tapToRestartMessage, float progressRatio,
                                                 ScreenAction tapAction, const std::string& killCount)
{
    ShowGUI(kShowUntilHiddenShort, title, topMessage, tapToRestartMessage, progressRatio, std::move(tapAction),
            killCount);
}

void OMGUI_Vexlo_LossScreenTapToRestart::ShowGUI(float duration, const std::string& title,
                                                 const std::string& topMessage,
                                                 const std::string& tapToRestartMessage, float progressRatio,
                                                 ScreenAction tapAction, const std::string& killCount)
{
    if (titleLabel) titleLabel->text = title;
    if (progressLabel) progressLabel->text = topMessage;
    if (tapToRestartLabel) tapToRestartLabel->text = tapToRestartMessage;
    ShowGUI(duration, progressRatio, std::move(tapAction), killCount);
}

void OMGUI_Vexlo_LossScreenTapToRestart::ShowGUI(float duration, float progressRatio, ScreenAction tapAction,
                                                 const std::string& killCount)
{
    // The start value 0 and the false flag mean that no countdown is shown.
    if (showGUIFor) showGUIFor->ShowGUI(duration, 0, false);
    // Set without notifying, so that filling in the ratio is not taken for a change made by the
    // player.
    if (progressSlider) progressSlider->SetValueWithoutNotify(progressRatio);
    if (killCountLabel) killCountLabel->text = killCount;
    // Passing this as the owner limits the replacement to listeners this screen added, so the
    // scene's own wiring of the button stays.
    ReplaceRuntimeListeners(tapToRestartButton, this, std::move(tapAction));
}

void OMGUI_Vexlo_LossScreenTapToRestart::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
}

bool OMGUI_Vexlo_LossScreenTapToRestart::IsShown() const { return showGUIFor && showGUIFor->IsShown(); }

} // namespace vexlo
