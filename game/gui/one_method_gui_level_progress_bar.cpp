/*
 * Shows level progress as a slider, a percentage and a best value beside two level captions. The
 * ShowGUI overload without a duration forwards to the long one, which shows the screen, sets the
 * captions and passes both ratios to UpdateProgressBar. UpdateProgressBar can also be called by
 * itself to move the bar without touching visibility or captions.
 */
#include "game/gui/one_method_gui_level_progress_bar.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"
#include "game/util/string_formatter_zarnik.h"

namespace vexlo {

void OneMethodGUILevelProgressBar::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::Overwrite, isSimpleSingleton,
                              ScreenSurvival::FlagRootOnly, dontDestroyOnLoad);
}

void OneMethodGUILevelProgressBar::OnDestroy()
{
    UnregisterScreen(instance, this);
}

void OneMethodGUILevelProgressBar::ShowGUI()
{
    // Leaves the captions, bar and percentages as they were last set.
    if (showGUIFor) showGUIFor->ShowGUI();
}

void OneMethodGUILevelProgressBar::ShowGUI(const std::string& currentLevelString,
                                           const std::string& nextLevelString, float sliderValue,
                                           float bestValue)
{
    // Until hidden, with a countdown value of 0 and the countdown switched off.
    ShowGUI(kShowUntilHidden, 0, false, currentLevelString, nextLevelString, sliderValue, bestValue);
}

void OneMethodGUILevelProgressBar::ShowGUI(float duration, float countDownValueSeconds, bool showCountDown,
                                           const std::string& currentLevelString,
                                           const std::string& nextLevelString, float sliderValue,
                                           float bestValue)
{
    if (showGUIFor) showGUIFor->ShowGUI(duration, countDownValueSeconds, showCountDown);
    if (currentLevelLabel) currentLevelLabel->text = currentLevelString;
    if (nextLevelLabel) nextLevelLabel->text = nextLevelString;
    UpdateProgressBar(sliderValue, bestValue);
}

void OneMethodGUILevelProgressBar::UpdateProgressBar(float sliderValue)
{
    if (slider) slider->SetValue(sliderValue);
    if (percentageLabel) {
        // AppendPercentage adds to the end of the string, so without the clear each update would
        // pile up behind the last. Writing into the label's own string also avoids building a
        // temporary one.
        percentageLabel->text.clear();
        StringFormatterZarnik::AppendPercentage(
            double(sliderValue), StringFormatterZarnik::PlayerDecimalMark(), percentageLabel->text);
    }
}

void OneMethodGUILevelProgressBar::UpdateProgressBar(float sliderValue, float bestValue)
{
    // Done outside the bestLabel check, so the bar and the percentage still update when no best
    // label is wired.
    UpdateProgressBar(sliderValue);
    if (bestLabel) {
        // Replaces the old text with the prefix, and the percentage is then appended directly, so
        // a space between the two has to be part of preBest.
        bestLabel->text.assign(preBest);
        StringFormatterZarnik::AppendPercentage(double(bestValue), StringFormatterZarnik::PlayerDecimalMark(),
                                                bestLabel->text);
    }
}

std::string OneMethodGUILevelProgressBar::GetValuePercentageString(float sliderValue)
{
    return StringFormatterZarnik::GetPercentage_DD_FF(sliderValue);
}

void OneMethodGUILevelProgressBar::UpdateKillCount(const std::string& killCountString)
{
    // ShowGUI does not set this label, so it keeps its last text until this method is called
    // again.
    if (killCountLabel) killCountLabel->text.assign(killCountString);
}

void OneMethodGUILevelProgressBar::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
}

} // namespace vexlo
