/*
 * Sets the shared instance pointers of the GUI classes back to null, so later readers don't pick
 * up a screen left from before the reset. Nothing here assigns them again: each stays null until
 * other code sets it. The list is kept by hand, so a GUI class that gains such an instance needs
 * its own line here to be reset.
 */
#include "game/gui/gui_statics.h"

#include "game/gui/ol_gui.h"
#include "game/gui/om_gui_credits.h"
#include "game/gui/om_gui_ok_window.h"
#include "game/gui/om_gui_screen_top_bottom_text_pointer_down_action.h"
#include "game/gui/one_method_gui_count_down_canvas.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/gui/one_method_gui_loading_canvas.h"
#include "game/gui/one_method_gui_modal_ok.h"
#include "game/gui/one_method_gui_score_up_canvas.h"
#include "game/gui/one_method_gui_top_notification.h"
#include "game/gui/one_method_gui_yes_no_modal.h"

namespace vexlo {

void ResetGuiStatics()
{
    OLGui::instance = nullptr;
    OneMethodGUIModalOK::instance = nullptr;
    OneMethodGUITopNotification::instance = nullptr;
    OneMethodGUIYesNoModal::instance = nullptr;
    OMGuiOkWindow::instance = nullptr;
    OMGuiScreenTopBottomTextPointerDownAction::instance = nullptr;
    OneMethodGUILoadingCanvas::instance = nullptr;
    OneMethodGUILoadingAdCanvas::instance = nullptr;
    OMGuiLoadingMinTime::instance = nullptr;
    OneMethodGUICountDownCanvas::instance = nullptr;
    OMGuiCredits::instance = nullptr;
    OneMethodGUILevelProgressBar::instance = nullptr;
    OneMethodGUIScoreUpCanvas::instance = nullptr;
}

} // namespace vexlo
