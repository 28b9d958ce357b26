/*
 * Copies the menu's values into its widgets and shows or hides it through ShowGUIFor. The title
 * and the AI text are kept in their labels alone, so the getters read back what the setters wrote
 * there.
 */
#include "game/gui/om_gui_vexlo_main_menu.h"

#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"

namespace vexlo {

void OMGuiVexloMainMenu::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::Overwrite, isSimpleSingleton,
                              ScreenSurvival::FlagRootOnly, dontDestroyOnLoad);
}

void OMGuiVexloMainMenu::OnDestroy() { UnregisterScreen(instance, this); }

// Without a label the title reads as empty, and SetGameTitle has no effect.
std::string OMGuiVexloMainMenu::GameTitle() const { return gameNameLabel ? gameNameLabel->text : std::string(); }

void OMGuiVexloMainMenu::SetGameTitle(const std::string& title)
{
    if (gameNameLabel) gameNameLabel->text = title;
}

std::string OMGuiVexloMainMenu::AIString() const { return aiLabel ? aiLabel->text : std::string(); }

void OMGuiVexloMainMenu::SetAIString(const std::string& value)
{
    // The dot itself is not kept: after setting "." AIString returns an empty string.
    if (aiLabel) aiLabel->text = value == "." ? std::string() : value;
}

void OMGuiVexloMainMenu::ShowGUI()
{
    if (showGUIFor) showGUIFor->ShowGUI(kShowUntilHidden, 0, false);
}

void OMGuiVexloMainMenu::ShowGUI(const std::string& bestProgressValue, const std::string& playerName,
                                 float progressRatio, ScreenAction playButtonAction)
{
    ShowGUI();
    if (bestProgressValueLabel) bestProgressValueLabel->text = bestProgressValue;
    // The name and the ratio are set without notifying, so that showing the menu does not run the
    // change listeners as if the player had edited them.
    if (playerNameInputField) playerNameInputField->SetTextWithoutNotify(playerName);
    if (progressSlider) progressSlider->SetValueWithoutNotify(progressRatio);
    ReplaceRuntimeListeners(playButton, this, std::move(playButtonAction));
}

void OMGuiVexloMainMenu::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
}

// Without a ShowGUIFor this is false, even after a ShowGUI call.
bool OMGuiVexloMainMenu::IsShown() const { return showGUIFor && showGUIFor->IsShown(); }

} // namespace vexlo
