/*
 * Joins a timed panel and a tap button into one screen: showing starts the panel through
 * ShowGUIFor and then swaps the button's action, while hiding and the shown state are left to
 * ShowGUIFor.
 */
#include "game/levels/om_gui_vexlo_level_complete.h"

#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"

namespace vexlo {

void OMGUI_Vexlo_LevelComplete::Awake()
{
    RegisterScreen(instance, this, ScreenRegistration::Overwrite, isSimpleSingleton);
}

void OMGUI_Vexlo_LevelComplete::OnDestroy()
{
    UnregisterScreen(instance, this);
}

void OMGUI_Vexlo_LevelComplete::ShowGUI(ScreenAction tapAction)
{
    ShowGUI(kShowUntilHiddenShort, std::move(tapAction));
}

void OMGUI_Vexlo_LevelComplete::ShowGUI(float duration, ScreenAction tapAction)
{
    if (showGUIFor) showGUIFor->ShowGUI(duration, 0, false);
    // Runs even without a showGUIFor, so the tap action is replaced either way.
    ReplaceRuntimeListeners(tapToRestartButton, this, std::move(tapAction));
}

void OMGUI_Vexlo_LevelComplete::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
}

bool OMGUI_Vexlo_LevelComplete::IsShown() const
{
    return showGUIFor && showGUIFor->IsShown();
}

} // namespace vexlo
