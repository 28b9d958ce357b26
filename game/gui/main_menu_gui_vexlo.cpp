/*
 * Drives the main menu from the moment it appears until a game is launched. Enabling the menu
 * switches the in-game indicators off and starts a repeating check for the longer-start button;
 * StartButtonActions switches them on again, launches the game and, on the first press, runs a
 * countdown. The longer start goes through a rewarded advert whose callbacks lead back to
 * StartButtonActions, so both routes share one start sequence. Manager references are looked up at
 * each use and checked for null, so a scene that lacks some of them still gets the remaining
 * steps.
 */
#include "game/gui/main_menu_gui_vexlo.h"
#include "game/levels/arcade_levels_start_button_actions.h"
#include "game/levels/arcade_start_longer_actions.h"
#include "game/levels/three_min_levels_manager.h"
#include "game/menu_snake/menu_snake_manager.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/sdk/sdk.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/game_manager_vexlo.h"
#include "game/core/managers_refs.h"
#include "game/gui/gui_hud_manager.h"
#include "game/gui/longer_start_manager.h"
#include "game/gui/om_gui_credits.h"
#include "game/gui/om_gui_vexlo_countdown.h"
#include "game/gui/om_gui_vexlo_lumaro_settings_panel.h"
#include "game/gui/om_gui_vexlo_banner_ad_black_bar.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/one_method_gui_loading_canvas.h"
#include "game/gui/screen_top_notifier.h"
#include "game/pickups/item_arrows.h"
#include "game/score/off_screen_indicator_zarnik.h"
#include "game/score/ol_score_manager.h"
#include "game/score/progress_and_score_manager_vexlo.h"
#include "game/score/score_board_manager_vexlo.h"
#include "game/services/advert_placements.h"
#include "game/services/analytics_manager_vexlo.h"
#include "game/services/ombrel_manager_vexlo.h"
#include "game/shop/menu_skin_rv_manager.h"
#include "game/shop/om_gui_shop_items.h"
#include "game/shop/rv_button_modules.h"
#include "game/shop/shop_items.h"
#include "game/snake/do_something_at_tap_x.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_refs_core.h"
#include "game/util/string_formatter_zarnik.h"
#include "game/util/timey_tracker.h"

namespace vexlo {

// The assigned reference wins and the static instance is the fallback. Both may be null, so
// callers must check the result.
ManagersRefs* MainMenuGUIVexlo::Refs() const { return managersRefs ? managersRefs : ManagersRefs::instance; }

void MainMenuGUIVexlo::Awake()
{
    // The latest menu to awake takes over the static instance, even when another one is
    // registered.
    if (isSimpleSingleton) instance = this;
}

void MainMenuGUIVexlo::OnDestroy()
{
    // Clears the registration only if it is still this menu's, so a newer menu that has already
    // taken over stays registered.
    if (instance == this) instance = nullptr;
}

void MainMenuGUIVexlo::Start()
{
    if (OneMethodGUILoadingCanvas::instance) OneMethodGUILoadingCanvas::instance->HideGUI();
    // Runs before the best ratio and the player name are read below, so that whatever it loads is
    // already in place.
    if (OLScoreManager::instance) OLScoreManager::instance->LoadAllData(true);
    ManagersRefs* refs = Refs();
    OMGuiVexloMainMenu* menu = OMGuiVexloMainMenu::instance;
    if (refs && menu) {
        const float best = refs->progressAndScoreManager ? refs->progressAndScoreManager->GetBestRatio() : 0;
        if (menu->bestProgressValueLabel)
            menu->bestProgressValueLabel->text = StringFormatterZarnik::GetPercentage_DD_FF(best);
        // Set without notifying, here and for the name field below, so that filling in stored
        // values does not look like input from the player.
        if (menu->progressSlider) menu->progressSlider->SetValueWithoutNotify(best);
        if (menu->playerNameInputField && refs->localPlayer && refs->localPlayer->ioPlayerData)
            menu->playerNameInputField->SetTextWithoutNotify(refs->localPlayer->ioPlayerData->playerName);
    }
    CheckRewardedAdUpdate();
    vx::Sdk::ShowCrossPromo();
    OmbrelManagerVexlo::ShowBanner();
    // Until this is set, OnEnable skips the cross promo and the banner, which are requested just
    // above instead. Each later enable requests them itself.
    startWasCalled = true;
}

void MainMenuGUIVexlo::OnEnable()
{
    if (OneMethodGUILoadingCanvas::instance) OneMethodGUILoadingCanvas::instance->HideGUI();
    if (ManagersRefs* refs = Refs()) {
        if (refs->scoreBoardManagerVexlo) refs->scoreBoardManagerVexlo->enableOffscreenIndicator = false;
        if (refs->crownOffscreenIndicator) refs->crownOffscreenIndicator->Hide();
        SetItemArrowCanvasesEnabled(*refs, false);
    }
    // Cancelled before registering, so enabling twice cannot leave two polls running. The new
    // timer repeats in real time, so it does not depend on the game's time scale.
    vx::Timer::Cancel(checkRewardedAdUpdateTimer);
    checkRewardedAdUpdateTimer = vx::Timer::Register(
        startLongerCheckInterval, [this] { CheckRewardedAdUpdate(); }, {}, true, true, this);

    if (TimeyTracker* tracker = TimeyTracker::instance) {
        startLongerEnoughTimePassed =
            tracker->HasTimePassed(START_LONGER_AFTER_ID, START_LONGER_ONLY_SHOW_AFTER_SECONDS);
        // MenuSkinRVManager holds its own static copy of this answer, so every place that changes
        // the member here updates the copy as well.
        MenuSkinRVManager::startLongerEnoughTimePassed = startLongerEnoughTimePassed;
        if (!startLongerEnoughTimePassed) vx::Log::Info("Hiding start longer - not enough time passed");
        tracker->SaveAllData();
    } else {
        // With no tracker there is no waiting time to measure, so the wait counts as over and only
        // the video's availability decides.
        startLongerEnoughTimePassed = true;
        MenuSkinRVManager::startLongerEnoughTimePassed = true;
    }

    if (startWasCalled) {
        vx::Sdk::ShowCrossPromo();
        OmbrelManagerVexlo::ShowBanner();
        if (vx::Sdk::IsPremium() && OMGUI_Vexlo_BannerAdBlackBar::instance)
            OMGUI_Vexlo_BannerAdBlackBar::instance->HideGUI();
    }
}

void MainMenuGUIVexlo::OnDisable()
{
    // Polling stops with the menu. countdownTimer is not cancelled here, because CountdownEnded
    // still has to run after the play button has hidden the menu.
    vx::Timer::Cancel(checkRewardedAdUpdateTimer);
    checkRewardedAdUpdateTimer = {};
    vx::Sdk::HideCrossPromo();
}

void MainMenuGUIVexlo::CheckRewardedAdUpdate()
{
    ManagersRefs* refs = Refs();
    if (!refs || !startLongerButton) return;
    // A player who waits on the menu past the 120 s sees the button then, not only on the next
    // visit (the record is created, and saved, when the menu is enabled).
    if (!startLongerEnoughTimePassed && TimeyTracker::instance) {
        // Asked only while the answer is still no: once the time has passed, the flag stays true
        // until the next enable evaluates it again.
        startLongerEnoughTimePassed =
            TimeyTracker::instance->HasTimePassed(START_LONGER_AFTER_ID, START_LONGER_ONLY_SHOW_AFTER_SECONDS);
        MenuSkinRVManager::startLongerEnoughTimePassed = startLongerEnoughTimePassed;
    }
    OmbrelManagerVexlo* ombrel = refs->ombrelManagerVexlo;
    const bool show = ombrel && ombrel->IsRewardedAdAvailable() && startLongerEnoughTimePassed;
    // This runs about ten times a second at the default 0.1 s interval, so the object is touched
    // only when its state has to change.
    if (startLongerButton->activeSelf() != show) startLongerButton->SetActive(show);
}

// Also serves as the start callback of the longer start, so it must work without the play button
// having been pressed. Each manager is optional and its step is skipped when it is null.
void MainMenuGUIVexlo::StartButtonActions()
{
    ManagersRefs* refs = Refs();
    if (ThreeMinLevelsManager::enabled && refs && refs->arcadeLevelsStartButtonActions)
        refs->arcadeLevelsStartButtonActions->StartButtonActions();
    if (refs && refs->menuSkinRVManager) refs->menuSkinRVManager->ResetRVSkinWasShown();
    // Undoes what OnEnable switched off: the offscreen indicators here and the item arrow canvases
    // on the next line.
    if (refs && refs->scoreBoardManagerVexlo) refs->scoreBoardManagerVexlo->enableOffscreenIndicator = true;
    if (refs) SetItemArrowCanvasesEnabled(*refs, true);
    if (refs && refs->disableTutorialAtTapX) refs->disableTutorialAtTapX->ResetTapCountAndEnable();
    if (refs && refs->tutorialCanvas) refs->tutorialCanvas->SetActive(true);
    if (refs && refs->guiHudManager) refs->guiHudManager->ShowHudGUI();
    if (refs && refs->menuSnakeManager) refs->menuSnakeManager->HideMenuSnakeActions();
    AnalyticsManagerVexlo::LogGameStartLumaro();
    OmbrelManagerVexlo::OnGameStarted();

    // startWasPressed is static, so a reloaded scene or a new menu object does not count down
    // again. The countdown does not delay the launch: LaunchStartGamePlay is called below in this
    // same pass.
    if (!startWasPressed) {
        // Must come after ResetTapCountAndEnable above, which would otherwise switch the tap
        // handling back on during the countdown. CountdownEnded enables it again unless the
        // tutorial is hidden instead.
        if (refs && refs->disableTutorialAtTapX) refs->disableTutorialAtTapX->SetEnabled(false);
        if (OMGUI_Vexlo_Countdown::instance) OMGUI_Vexlo_Countdown::instance->ShowGUI(countdownDuration, kCountdownTitle);
        vx::Timer::Cancel(countdownTimer);
        countdownTimer = vx::Timer::Register(
            countdownDuration, [this] { CountdownEnded(); }, {}, false, true, this);
    }
    if (refs && refs->localPlayer && refs->localPlayer->SnakeDestroyerModule)
        refs->localPlayer->SnakeDestroyerModule->LocalPlayerPlayButtonActions();
    if (refs && refs->gameManagerVexlo) refs->gameManagerVexlo->LaunchStartGamePlay();
    // Set only after the countdown check above; setting it earlier would suppress the first
    // countdown.
    startWasPressed = true;
    // The next time the longer-start button shows with a video ready is reported again.
    if (startLongerAnalyticsModule) startLongerAnalyticsModule->ResetLoggedEventFlag();
    // Raised last, so listeners find the game launch already requested and startWasPressed true.
    StartButtonWasPressed.Raise();
}

void MainMenuGUIVexlo::CountdownEnded()
{
    // The one-shot timer has fired, so its handle is dropped.
    countdownTimer = {};
    ManagersRefs* refs = Refs();
    if (!refs) return;
    // Either the tutorial disappears with the countdown, or it stays up and the tap handling that
    // was switched off at the start takes over. The default is the second.
    if (hideTutorialOnCountdownEnd) {
        if (refs->tutorialCanvas) refs->tutorialCanvas->SetActive(false);
    } else if (refs->disableTutorialAtTapX) {
        refs->disableTutorialAtTapX->SetEnabled(true);
    }
}

void MainMenuGUIVexlo::StartLongerButtonActions()
{
    if (oMGuiVexloMainMenu) oMGuiVexloMainMenu->HideGUI();
    ManagersRefs* refs = Refs();
    OmbrelManagerVexlo* ombrel = refs ? refs->ombrelManagerVexlo : nullptr;
    // Without the advert manager no video can be shown, so the player gets a normal start without
    // the bonus.
    if (!ombrel) {
        StartButtonActions();
        return;
    }
    // The first callback is the normal start, the second adds the points and the third runs the
    // arcade variant. The last two fetch the references again instead of capturing refs, so they
    // use whatever is current when they are called.
    AdvertPlacements::StartLonger(
        *ombrel, ScreenTopNotifier(), [this] { StartButtonActions(); },
        [this] {
            ManagersRefs* r = Refs();
            if (r && r->longerStartManager) r->longerStartManager->StartLongerActoins();
        },
        [this] {
            ManagersRefs* r = Refs();
            if (r && r->arcadeStartLongerActions) r->arcadeStartLongerActions->TryStartLongerActions();
        });
}

void MainMenuGUIVexlo::ShowShopButtonActions()
{
    OMGUI_ShopItems* shop = OMGUI_ShopItems::instance;
    if (!shop) {
        // Without a shop screen the menu stays up, so the button never leaves an empty screen.
        vx::Log::Warning("No shop screen in this scene");
        return;
    }
    if (OMGuiVexloMainMenu::instance) OMGuiVexloMainMenu::instance->HideGUI();
    ManagersRefs* refs = Refs();
    if (refs && refs->menuSnakeManager) refs->menuSnakeManager->ShopActions();
    if (ShopItems* items = shop->Catalogue()) items->HideShopButtonNotification();
    // The callback is the way back from the shop: it shows the menu and the menu snake again,
    // reversing the two steps above.
    shop->ShowGUI([this] {
        if (OMGuiVexloMainMenu::instance) OMGuiVexloMainMenu::instance->ShowGUI();
        ManagersRefs* r = Refs();
        if (r && r->menuSnakeManager) r->menuSnakeManager->ShowMenuSnakeActions();
    });
}

void MainMenuGUIVexlo::ShowCredits()
{
    if (OMGuiCredits::instance) OMGuiCredits::instance->ShowGUI();
}

void MainMenuGUIVexlo::ShowLumaroSettingsPanel()
{
    if (OMGUI_Vexlo_LumaroSettingsPanel::instance) OMGUI_Vexlo_LumaroSettingsPanel::instance->ShowGUI();
}

void MainMenuGUIVexlo::SetPlayerName(const std::string& newName)
{
    ManagersRefs* refs = Refs();
    // Does nothing when there is no local player or no data object to hold the name.
    if (refs && refs->localPlayer && refs->localPlayer->ioPlayerData) refs->localPlayer->ioPlayerData->playerName = newName;
}

void MainMenuGUIVexlo::OnShowedAchievementGUI()
{
    // The tips label is switched off here and back on in OnHidedAchievementGUI, so the two calls
    // must come in pairs or the tips stay hidden.
    if (oMGuiVexloMainMenu && oMGuiVexloMainMenu->tipsLabel) oMGuiVexloMainMenu->tipsLabel->gameObject().SetActive(false);
}

void MainMenuGUIVexlo::OnHidedAchievementGUI()
{
    if (oMGuiVexloMainMenu && oMGuiVexloMainMenu->tipsLabel) oMGuiVexloMainMenu->tipsLabel->gameObject().SetActive(true);
}

std::string MainMenuGUIVexlo::HolidayMessage() const
{
    return holidayMessageLabel ? holidayMessageLabel->text : std::string();
}

void MainMenuGUIVexlo::SetHolidayMessage(const std::string& message)
{
    // Only a message that is exactly "." is turned into an empty text; "Hi." is shown unchanged.
    // HolidayMessage then returns the empty string, not the dot.
    if (holidayMessageLabel) holidayMessageLabel->text = message == "." ? std::string() : message;
}

} // namespace vexlo
