#include "game/gui/gui_statics.h"

#include "game/gui/gui_hud_manager.h"
#include "game/gui/main_menu_gui_vexlo.h"
#include "game/gui/ol_gui.h"
#include "game/gui/om_gui_vexlo_banner_ad_black_bar.h"
#include "game/gui/om_gui_vexlo_countdown.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/om_gui_vexlo_lumaro_settings_panel.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/om_gui_vexlo_second_chance.h"
#include "game/gui/om_gui_loss_screen_tap_to_restart.h"
#include "game/gui/pause_manager_vexlo.h"
#include "game/gui/three_windows_gui_manager.h"
#include "game/gui/second_chance_manager.h"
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
    OMGuiVexloMainMenu::instance = nullptr;
    MainMenuGUIVexlo::instance = nullptr;
    MainMenuGUIVexlo::startWasPressed = false;
    MainMenuGUIVexlo::startLongerCheckInterval = 0.1f;
    MainMenuGUIVexlo::StartButtonWasPressed.Clear();
    OMGUI_Vexlo_Countdown::instance = nullptr;
    OMGUI_Vexlo_SecondChance::instance = nullptr;
    OMGUI_Vexlo_LossScreenTapToRestart::instance = nullptr;
    OMGUI_Vexlo_BannerAdBlackBar::instance = nullptr;
    OMGUI_Vexlo_GUIRenderDelayBugSolver::instance = nullptr;
    OMGUI_Vexlo_LumaroSettingsPanel::instance = nullptr;
    PauseManagerVexlo::instance = nullptr;
    OMGuiLossScreenTapToRestart::instance = nullptr;
    ThreeWindowsGUIManager::instance = nullptr;
    ThreeWindowsGUIManager::didShowSecondChanceScreen = false;
    ThreeWindowsEvents::ShowedLossWindow.Clear();
    GUIHudManager::includeLevelProgressBar = false;
    GUIHudManager::includeInGameScoreboard = true;
    SecondChanceManager::respawnToSafePosition = false;
}

} // namespace vexlo
