// The menu's helpers and the toolkit's loop screens: tips in turn, the settings panel's
// vibration switch, and the generic three-window loss GUI.
#include "game/hud_fixture.h"

#include "engine/storage/stored_settings.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/core/game_events_zarnik.h"
#include "engine/sdk/sdk.h"
#include "game/gui/om_gui_loss_screen_tap_to_restart.h"
#include "game/gui/om_gui_vexlo_banner_ad_black_bar.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/three_windows_gui_manager.h"
#include "game/gui/tips_manager_vexlo.h"
#include "game/services/zarnik_settings.h"
#include "game/shop/saved_list_string.h"
#include "game/snake/snake_destroyer_module.h"

namespace vexlo::testing {
namespace {

// Checks the smaller screens around the loop one at a time, by pressing their buttons or calling
// their methods and reading the visible text. Tests about remembered state drop the runtime, reset
// the statics and open the scene again, so what they find afterwards has to come from storage. The
// three-window GUI is built by hand inside the opened scene, and the others are the scene's own.
class LoopScreens : public HudScene
{
protected:
    void Open()
    {
        LoadWaiting(0);
        Step(2);
    }
    static std::string Tip() { return OMGuiVexloMainMenu::instance->tipsLabel->text; }
    TipsManagerVexlo& tips() { return *refs().tipsManagerVexlo; }
};

TEST_F(LoopScreens, TipsComeInTurnAndResumeWhereTheLastRunStopped)
{
    Open();
    EXPECT_EQ(Tip(), "Double tap to boost!");
    // Opening the menu has already shown the first tip, so this moves on to the second, and the
    // reopened menu below must show the third.
    tips().ShowNextLabel();
    EXPECT_EQ(Tip(), "Cut in front of a bigger snake to take its energy.");
    // Stores the place in the list before the run is dropped; the next run reads it from there.
    vx::SaveGame::Flush();
    runtime.reset();
    ResetStaticGameState();
    Open();
    EXPECT_EQ(Tip(), "Eat the energy a fallen snake leaves behind.") << "the next run goes on";

    // A list with a single unknown term, so the next tip has to be the one that cannot be
    // translated. The label is then emptied and does not keep the previous tip.
    tips().savedListString->list = {"Tip_NoSuchTerm"};
    tips().ShowNextLabel();
    EXPECT_TRUE(log.ContainsError("No translation found for term = Tip_NoSuchTermIn tips manager"));
    EXPECT_EQ(Tip(), "");
}

TEST_F(LoopScreens, TheSettingsPanelSwitchesVibrationAndStoresTheChoice)
{
    Open();
    ASSERT_TRUE(vx::EventSystem::ClickButtonByName("SettingsButton"));
    Step();
    EXPECT_TRUE(TextShown("Vibration: On"));
    ASSERT_TRUE(vx::EventSystem::ClickButtonByName("VibrationButton"));
    Step();
    EXPECT_TRUE(TextShown("Vibration: Off"));
    EXPECT_FALSE(ZarnikSettings::isVibrationOn);
    // The choice is stored as text, so the check compares with the word and not with a boolean.
    EXPECT_EQ(vx::StoredSettings::GetString("IsVibrationOn"), "false");
    ASSERT_TRUE(vx::EventSystem::ClickButtonByName("SettingsCloseButton"));
    Step();
    // The label is looked up by what is visible, so its absence means that the panel closed, not
    // that the setting changed back.
    EXPECT_FALSE(TextShown("Vibration: Off"));

    runtime.reset();
    ResetStaticGameState();
    Open();
    EXPECT_FALSE(ZarnikSettings::isVibrationOn) << "the next start applies the stored choice";
}

// Two shows without a tap between them: the second replaces both the texts and the action, so one
// tap must raise only the second counter and also close the screen.
TEST_F(LoopScreens, TheGenericLossScreenRunsTheTapOfItsLatestShow)
{
    Open();
    int first = 0, second = 0;
    OMGuiLossScreenTapToRestart& screen = *OMGuiLossScreenTapToRestart::instance;
    screen.ShowGUI("12.00 %", "Tap to restart", [&] { ++first; });
    screen.ShowGUI("13.00 %", "Tap again", [&] { ++second; });
    Step();
    EXPECT_TRUE(TextShown("13.00 %"));
    ASSERT_TRUE(vx::EventSystem::ClickButtonByName("GenericTapToRestartButton"));
    Step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(TextShown("13.00 %"));
}

TEST_F(LoopScreens, TheThreeWindowGuiOffersTheSecondChanceOnceUntilTheLevelResets)
{
    Open();
    vx::World& world = runtime->world();
    vx::GameObject& root = world.CreateObject("ThreeWindows");
    vx::GameObject& loss = world.CreateObject("Loss", &root.transform());
    vx::GameObject& home = world.CreateObject("Home", &root.transform());
    vx::GameObject& second = world.CreateObject("SecondChance", &root.transform());
    // All three start hidden, so a window found active later was opened by the manager.
    for (vx::GameObject* w : {&loss, &home, &second}) w->SetActive(false);
    auto& gui = root.AddComponent<ThreeWindowsGUIManager>();
    // The windows are wired up before the first frame runs and before any of them is asked for.
    gui.lossScreen = &loss;
    gui.homeScreen = &home;
    gui.secondChanceScreen = &second;
    int lossShown = 0;
    ThreeWindowsEvents::ShowedLossWindow.Add([&] { ++lossShown; });
    Step();

    // The result tells which way it went: true for the second chance, false for the loss screen.
    // The first call uses up the offer, so the second call closes that window and opens the loss
    // screen.
    EXPECT_TRUE(gui.ShowSecondChanceOrLossScreen());
    EXPECT_TRUE(second.activeSelf());
    EXPECT_FALSE(gui.ShowSecondChanceOrLossScreen()) << "once";
    EXPECT_FALSE(second.activeSelf()) << "one window at a time";
    EXPECT_TRUE(loss.activeSelf());
    EXPECT_EQ(lossShown, 1);

    // The reset closes whichever window is open, leaves no active one and makes the offer
    // available again.
    GameEventsZarnik::LaunchResetLevelState();
    EXPECT_FALSE(loss.activeSelf());
    EXPECT_EQ(gui.activeWindow, nullptr);
    EXPECT_TRUE(gui.CanShowSecondChanceScreen());
    gui.ShowHomeScreen();
    EXPECT_TRUE(home.activeSelf());
}

TEST_F(LoopScreens, TheBannerBarIsThereExactlyWhileTheBannerIs)
{
    Open();
    ASSERT_NE(OMGUI_Vexlo_BannerAdBlackBar::instance, nullptr);
    const vx::GameObject& bar = *OMGUI_Vexlo_BannerAdBlackBar::instance->canvasGO;
    ASSERT_TRUE(vx::Sdk::IsBannerShowing()) << "the menu asks for the banner";
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_TRUE(TextShown("Banner advert (simulated)"));

    // A no-ads purchase mid-session takes the banner away; the strip goes with it.
    vx::Sdk::EnablePremium();
    // The bar follows the banner's state in a frame, not within the purchase call itself.
    Step();
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_FALSE(TextShown("Banner advert (simulated)"));
}

} // namespace
} // namespace vexlo::testing
