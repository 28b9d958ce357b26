/*
 * Paints the scoreboard's rows and shows or hides the whole screen. A caller hands a row its text
 * and colour, and the row picks a readable label colour itself. The screen registers as the shared
 * instance on Awake and passes showing and hiding on to its ShowGUIFor, doing nothing without one.
 */
#include "game/score/in_game_score_board.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"

namespace vexlo {

void Vexlo_InGameScoreBoardModule::SetColorAndText(const std::string& text, const vx::Color& color)
{
    if (image) image->color = color;
    if (!label) return;
    label->text.assign(text);
    // Read once, before the first overwrite below; a later reading could pick up lightLabelColor
    // and lose the design.
    if (!designedKnown) {
        designedLabelColor = label->color;
        designedKnown = true;
    }
    // A see-through row shows the board's own background, which the designed label suits.
    const bool dark = color.a > 0.5f && Brightness(color) < kDarkRowBrightness;
    // Opaque pure blue has brightness 0.114, under 0.4, and gets the light label; pure green, at
    // 0.587, keeps the designed one.
    label->color = dark ? lightLabelColor : designedLabelColor;
}

void OMGUI_Vexlo_InGameScoreBoard::Awake()
{
    RegisterScreenAndSurvival(instance, this, ScreenRegistration::Overwrite, isSimpleSingleton,
                              ScreenSurvival::FlagRootOnly, dontDestroyOnLoad);
}

void OMGUI_Vexlo_InGameScoreBoard::OnDestroy()
{
    UnregisterScreen(instance, this);
}

void OMGUI_Vexlo_InGameScoreBoard::ShowGUI()
{
    ShowGUI(kShowUntilHiddenShort);
}

void OMGUI_Vexlo_InGameScoreBoard::ShowGUI(float duration)
{
    if (showGUIFor) showGUIFor->ShowGUI(duration, 0, false);
}

void OMGUI_Vexlo_InGameScoreBoard::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
}

} // namespace vexlo
