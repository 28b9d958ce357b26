/*
 * Creates the managers and canvases around a round of play and joins them through ManagersRefs,
 * with a local builder for each screen. A typical builder makes a canvas with a safe panel, adds a
 * screen component, stores the addresses of its widgets there and adds a ShowGUIFor that shows and
 * hides it. Build sets up the managers first and then calls the builders in an order that matters,
 * since later steps read registry fields and static instances that earlier ones set. Button
 * listeners refer straight to the components, so those must live as long as the buttons do.
 */
#include "game/scenes/game_loop_screens_builder.h"

#include "engine/ui/canvas_scaler.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/core/managers_refs.h"
#include "game/gui/banner_bar_follower.h"
#include "game/gui/credits_gui_manager_vexlo.h"
#include "game/gui/gui_hud_manager.h"
#include "game/gui/longer_start_manager.h"
#include "game/gui/main_menu_gui_vexlo.h"
#include "game/gui/om_gui_credits.h"
#include "game/gui/om_gui_loss_screen_tap_to_restart.h"
#include "game/gui/om_gui_vexlo_banner_ad_black_bar.h"
#include "game/gui/om_gui_vexlo_countdown.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/om_gui_vexlo_lumaro_settings_panel.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/om_gui_vexlo_second_chance.h"
#include "game/gui/one_method_gui_score_up_canvas.h"
#include "game/gui/pause_manager_vexlo.h"
#include "game/gui/screen_top_notifier.h"
#include "game/gui/second_chance_manager.h"
#include "game/gui/show_gui_for.h"
#include "game/gui/tips_manager_vexlo.h"
#include "game/gui/tutorial_manager.h"
#include "game/options/options_screen.h"
#include "game/scenes/game_data.h"
#include "game/scenes/how_i_died_builder.h"
#include "game/scenes/options_screen_builder.h"
#include "game/scenes/shop_screens_builder.h"
#include "game/scenes/stats_screen_builder.h"
#include "game/scenes/ui_building.h"
#include "game/services/constants_analytics_vexlo.h"
#include "game/services/rv_in_game_speed_button.h"
#include "game/services/rv_in_game_speed_manager.h"
#include "game/shop/rv_button_modules.h"
#include "game/shop/saved_list_string.h"
#include "game/snake/do_something_at_tap_x.h"
#include "game/stats/stats_screen.h"

namespace vexlo {

using vx::GameObject;
using vx::Vector2;
using namespace ui_building;

namespace {

// Screens laid out as one column (title, values, buttons from top to bottom) keep the whole
// portrait layout on screen in a landscape window too, instead of sliding into each other.
void FitWholeLayout(GameObject& canvas)
{
    // A canvas without a scaler is skipped without any message and keeps its scaling.
    if (auto* scaler = canvas.GetComponent<vx::CanvasScaler>()) scaler->screenMatchMode = vx::ScreenMatchMode::Expand;
}

// A full-screen image that takes the pointers, so nothing under the screen reacts.
vx::Image& Blocker(vx::Transform& parent, const vx::Color& color)
{
    vx::Image& shade = vx::UI::CreateImage("Shade", parent);
    shade.color = color;
    shade.raycastTarget = true;
    // The first sibling is drawn behind the rest, so the widgets of the same canvas stay visible
    // above the shade and get the pointer before it does.
    shade.transform().SetSiblingIndex(0);
    return shade;
}

// Puts the view (OMGuiVexloMainMenu, the widgets) and the controller (MainMenuGUIVexlo, the
// actions) on one canvas object. Buttons call the controller, and the registry gets only the view.
// The returned reference belongs to the canvas object, so callers must not keep it past the scene.
MainMenuGUIVexlo& BuildMainMenu(vx::World& world, ManagersRefs& refs, const GameSceneValues& v)
{
    // CanvasWithSafePanel returns the panel and hands back the canvas object through its last
    // argument. The pointer is used unchecked right after the call, here and in the builders
    // below.
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "MainMenuCanvas", v.menuSortingOrder, canvas);
    FitWholeLayout(*canvas);
    // Light enough to see the arena move behind, and it keeps taps off the joystick.
    Blocker(canvas->transform(), vx::Color(0, 0, 0, 0.25f));
    auto& menu = canvas->AddComponent<OMGuiVexloMainMenu>();
    // One game scene holds menu and play: a copy kept across a load would act on the unloaded
    // scene's registry and snakes. The same holds for the countdown and the loss screen.
    menu.dontDestroyOnLoad = false;
    // The two null arguments are the places where other screens pass a countdown text and a pulse;
    // the menu has neither.
    ShowGUIFor& show = AddShowGUIFor(*canvas, &panel, nullptr, nullptr);
    // Up from the start unless play starts by itself.
    show.autoDisableGameObject = v.testAutoStartGame;
    menu.showGUIFor = &show;
    menu.gameNameLabel = &PlacedLabel(panel, "GameTitle", v.gameTitle, 150, vx::TextAnchor::MiddleCenter,
                                      v.buttonColor, kTop, {1000, 200}, {0, -260});
    PlacedLabel(panel, "BestCaption", "BEST", 44, vx::TextAnchor::MiddleCenter, v.hudTextColor, kTop, {400, 60},
                {0, -430});
    menu.bestProgressValueLabel = &PlacedLabel(panel, "BestProgress", "0.00 %", 60, vx::TextAnchor::MiddleCenter,
                                               v.hudTextColor, kTop, {600, 80}, {0, -500});
    menu.progressSlider = &ProgressSlider(panel, "BestProgressSlider", kTop, {600, 36}, {0, -570}, v);

    vx::Image& nameBox = Box(panel, "PlayerName", kCenter, {640, 110}, {0, 160}, v.windowColor, "panel");
    // The input field shares this object, so the box has to be hit by the pointer for the field to
    // be selected.
    nameBox.raycastTarget = true;
    vx::Text& nameText = Label(nameBox.transform(), "Text", "", 52, vx::TextAnchor::MiddleCenter, v.hudTextColor);
    auto& nameField = nameBox.gameObject().AddComponent<vx::InputField>();
    nameField.textComponent = &nameText;
    nameField.characterLimit = 16;
    menu.playerNameInputField = &nameField;

    menu.playButton = &MakeButton(panel, "PlayButton", "PLAY", kCenter, {520, 170}, {0, -40}, v);
    vx::Button& longer = MakeButton(panel, "StartLongerButton", "Longer start (video)", kCenter, {640, 110},
                                    {0, -230}, v);
    menu.tipsLabel = &PlacedLabel(panel, "Tip", "", 40, vx::TextAnchor::MiddleCenter, v.hudTextColor, kBottom,
                                  {1000, 120}, {0, 420});
    // Tips differ in length. Wrapping breaks a long one inside the 1000-wide box, where overflow
    // would let it run past the edges of the screen.
    menu.tipsLabel->horizontalOverflow = vx::HorizontalWrapMode::Wrap;
    // Three buttons 300 wide, 330 apart, leave gaps of 30 and make a row 960 wide. A fourth would
    // not fit beside them in the 1000 units that the widest labels use.
    vx::Button& settings = MakeButton(panel, "SettingsButton", "Settings", kBottom, {300, 100}, {-330, 260}, v);
    vx::Button& options = MakeButton(panel, "OptionsButton", "Options", kBottom, {300, 100}, {0, 260}, v);
    vx::Button& credits = MakeButton(panel, "CreditsButton", "Credits", kBottom, {300, 100}, {330, 260}, v);
    menu.aiLabel = &PlacedLabel(panel, "AILabel", "", 32, vx::TextAnchor::MiddleCenter, v.hudTextColor, kBottom,
                                {1000, 50}, {0, 190});
    vx::Text& holiday = PlacedLabel(panel, "HolidayMessage", "", 40, vx::TextAnchor::MiddleCenter, v.buttonColor,
                                    kTop, {1000, 60}, {0, -650});
    // Top left, across from the sound button: the middle of the menu belongs to the offers.
    vx::Button& stats = MakeButton(panel, "StatsButton", "Stats", kTopLeft, {240, 100}, {160, -160}, v);
    // The screen is looked up at each press and not captured, so a press without a stats screen
    // does nothing.
    stats.onClick.Add([] {
        if (StatsScreen::instance) StatsScreen::instance->ShowGUI();
    });

    auto& controller = canvas->AddComponent<MainMenuGUIVexlo>();
    controller.managersRefs = &refs;
    controller.oMGuiVexloMainMenu = &menu;
    controller.startLongerButton = &longer.gameObject();
    // The analytics module sits on the button it reports on, and the controller gets a pointer to
    // it along with the button's object.
    auto& longerAnalytics = longer.gameObject().AddComponent<RVButtonAnalyticsModule>();
    longerAnalytics.buttonShownEventID = ConstantsAnalyticsVexlo::BonusRVEnabled;
    controller.startLongerAnalyticsModule = &longerAnalytics;
    controller.holidayMessageLabel = &holiday;
    controller.countdownDuration = v.countdownDuration;
    controller.hideTutorialOnCountdownEnd = v.hideTutorialOnCountdownEnd;
    // Hidden until the first poll decides.
    longer.gameObject().SetActive(false);

    // Scene wiring: the play button hides the menu, then starts the game.
    menu.playButton->onClick.Add([&menu, &controller] {
        // menu and controller are local references to components. Capturing them by reference
        // binds the listener to the components themselves, so it stays valid after this function
        // returns. A local pointer such as canvas would have to be captured by value.
        menu.HideGUI();
        controller.StartButtonActions();
    });
    longer.onClick.Add([&controller] { controller.StartLongerButtonActions(); });
    settings.onClick.Add([&controller] { controller.ShowLumaroSettingsPanel(); });
    credits.onClick.Add([&controller] { controller.ShowCredits(); });
    // The options screen is reached through a static call, so this button needs no pointer to it.
    options.onClick.Add([] { OMGUI_Vexlo_OptionsScreen::TryShowGUI(); });
    // onEndEdit comes when the player finishes editing, so the controller gets the whole name once
    // and not a call for each letter.
    nameField.onEndEdit.Add([&controller](const std::string& name) { controller.SetPlayerName(name); });
    refs.oMGuiVexloMainMenu = &menu;
    return controller;
}

// Joins the number, the title and the ShowGUIFor of the start countdown. Nothing goes into the
// registry here. The number is what ShowGUIFor receives as its countdown text, and it starts
// empty.
void BuildCountdown(vx::World& world, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "ReadyCountdownCanvas", v.scoreUpSortingOrder, canvas);
    vx::Text& number = PlacedLabel(panel, "Number", "", 200, vx::TextAnchor::MiddleCenter, v.buttonColor, kCenter,
                                   {400, 240}, {0, 150});
    auto& c = canvas->AddComponent<OMGUI_Vexlo_Countdown>();
    c.dontDestroyOnLoad = false;
    // The pulse goes on the number's parent object and not on the text itself. The parent is used
    // unchecked, so the label has to be placed under one.
    c.showGUIFor = &AddShowGUIFor(*canvas, &panel, &number, &Pulse(number.transform().parent()->gameObject()));
    c.titleLabel = &PlacedLabel(panel, "Title", "", 90, vx::TextAnchor::MiddleCenter, v.hudTextColor, kCenter,
                                {900, 130}, {0, 360});
}

// Builds the window that offers a revive for a video. The two buttons get no listeners here: they
// are only handed to the component, together with their captions.
void BuildSecondChance(vx::World& world, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "SecondChanceCanvas", v.windowSortingOrder, canvas);
    FitWholeLayout(*canvas);
    vx::Image& window = Window(panel, {860, 1000}, v);
    auto& s = canvas->AddComponent<OMGUI_Vexlo_SecondChance>();
    s.gameOverLabel = &PlacedLabel(window.transform(), "GameOver", "Game over", 70, vx::TextAnchor::MiddleCenter,
                                   v.hudTextColor, kTop, {800, 110}, {0, -90});
    PlacedLabel(window.transform(), "Question", "Continue where you fell?", 44, vx::TextAnchor::MiddleCenter,
                v.hudTextColor, kTop, {800, 80}, {0, -190});
    // The heart empties like a clock over the countdown, showing the dim heart behind it.
    Box(window.transform(), "HeartBack", kCenter, {300, 300}, {0, 60}, v.progressBackColor, "heart_circle");
    // Both hearts are 300 by 300 at the same offset and this one is created second, so it is drawn
    // on top. At a full fill it hides the dim heart; at 0.5 half of the dim one shows.
    s.heartImage = &Box(window.transform(), "Heart", kCenter, {300, 300}, {0, 60}, v.heartColor, "heart_circle");
    // The fill method and origin below take effect only with the Filled type; a simple image would
    // stay whole.
    s.heartImage->type = vx::ImageType::Filled;
    s.heartImage->fillMethod = vx::FillMethod::Radial360;
    s.heartImage->fillOrigin = vx::Origin360Top; // like a clock
    // Created after the hearts so that the digits are drawn over them, in the same square.
    vx::Text& countdown = PlacedLabel(window.transform(), "CountDown", "", 110, vx::TextAnchor::MiddleCenter,
                                      v.hudTextColor, kCenter, {300, 300}, {0, 60});
    s.watchAdButton = &MakeButton(window.transform(), "WatchAdButton", "Revive (video)", kBottom, {620, 130},
                                  {0, 250}, v);
    s.watchAdLabel = ButtonCaption(*s.watchAdButton);
    s.skipButton = &MakeButton(window.transform(), "SkipButton", "No thanks", kBottom, {420, 100}, {0, 90}, v);
    s.skipLabel = ButtonCaption(*s.skipButton);
    // The window is passed instead of the safe panel, and the pulse sits on the same window
    // object, so the window moves as one piece with everything inside it.
    s.showGUIFor = &AddShowGUIFor(*canvas, &window.transform(), &countdown, &Pulse(window.gameObject()));
}

// Returns the component because Build stores it in the registry and then passes it to
// HowIDiedBuilder, which adds to this screen.
OMGUI_Vexlo_LossScreenTapToRestart& BuildLossScreen(vx::World& world, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "LossScreenCanvas", v.windowSortingOrder, canvas);
    FitWholeLayout(*canvas);
    auto& l = canvas->AddComponent<OMGUI_Vexlo_LossScreenTapToRestart>();
    l.dontDestroyOnLoad = false;
    // The whole screen is the tap target.
    vx::Image& area = Blocker(canvas->transform(), vx::Color(0.03f, 0.05f, 0.09f, 0.8f));
    // Blocker names its image "Shade"; the new name tells this button apart from the shades of
    // other screens.
    area.gameObject().SetName("TapToRestartButton");
    // One image is both the backdrop and the button's hit area. It hangs on the canvas and not on
    // the safe panel, so the panel's margins do not shrink it.
    l.panelImage = &area;
    l.tapToRestartButton = &area.gameObject().AddComponent<vx::Button>();
    l.titleLabel = &PlacedLabel(panel, "Title", "", 96, vx::TextAnchor::MiddleCenter, v.buttonColor, kCenter,
                                {1000, 140}, {0, 420});
    PlacedLabel(panel, "ProgressCaption", "Progress", 44, vx::TextAnchor::MiddleCenter, v.hudTextColor, kCenter,
                {600, 60}, {0, 250});
    l.progressLabel = &PlacedLabel(panel, "Progress", "", 70, vx::TextAnchor::MiddleCenter, v.hudTextColor,
                                   kCenter, {700, 100}, {0, 170});
    l.progressSlider = &ProgressSlider(panel, "ProgressSlider", kCenter, {640, 40}, {0, 90}, v);
    vx::Image& skull = Box(panel, "KillCount", kCenter, {70, 70}, {-70, -40}, v.hudTextColor, "skull_circle");
    // The count label below is a child of the panel, not of the skull, so the component holds the
    // two separately.
    l.killCountParent = &skull.gameObject();
    l.killCountLabel = &PlacedLabel(panel, "KillCountLabel", "", 60, vx::TextAnchor::MiddleLeft, v.hudTextColor,
                                    kCenter, {200, 80}, {70, -40});
    l.tapToRestartLabel = &PlacedLabel(panel, "TapToRestart", "", 60, vx::TextAnchor::MiddleCenter, v.hudTextColor,
                                       kBottom, {1000, 100}, {0, 360});
    l.showGUIFor = &AddShowGUIFor(*canvas, &panel, nullptr, &Pulse(l.titleLabel->transform().parent()->gameObject()));
    // Scene wiring: a tap first takes the screen down, so a second tap cannot start a second ad.
    l.tapToRestartButton->onClick.Add([&l] { l.HideGUI(); });
    return l;
}

// Builds two canvases: the pause window, and a second one for the button that opens it. They are
// separate because the button belongs to the HUD and is shown and hidden with it, while the window
// has its own ShowGUIFor.
void BuildPause(vx::World& world, ManagersRefs& refs, GUIHudManager& hud, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "PauseCanvas", v.pauseSortingOrder, canvas);
    FitWholeLayout(*canvas);
    vx::Image& window = Window(panel, {760, 800}, v);
    PlacedLabel(window.transform(), "Title", "Paused", 80, vx::TextAnchor::MiddleCenter, v.hudTextColor, kTop,
                {700, 120}, {0, -100});
    // The manager gets its own object, so it does not depend on the pause canvas being active.
    GameObject& managerObject = world.CreateObject("PauseManager");
    auto& pause = managerObject.AddComponent<PauseManagerVexlo>();
    pause.managersRefs = &refs;
    pause.pauseScreen = &AddShowGUIFor(*canvas, &window.transform(), nullptr, &Pulse(window.gameObject()));
    pause.resumeButton = &MakeButton(window.transform(), "ResumeButton", "Resume", kCenter, {460, 130}, {0, 60}, v);
    vx::Button& options =
        MakeButton(window.transform(), "PauseOptionsButton", "Options", kCenter, {460, 110}, {0, -100}, v);
    options.onClick.Add([] { OMGUI_Vexlo_OptionsScreen::TryShowGUI(); });
    pause.menuButton = &MakeButton(window.transform(), "MenuButton", "Menu", kBottom, {460, 110}, {0, 90}, v);
    pause.resumeButton->onClick.Add([&pause] { pause.ResumeGame(); });
    pause.menuButton->onClick.Add([&pause] { pause.GoToMenu(); });

    // The HUD's pause button, top left under the score.
    GameObject* buttonCanvas = nullptr;
    vx::Transform& buttonPanel = CanvasWithSafePanel(world, "PauseButtonCanvas", v.hudSortingOrder, buttonCanvas);
    vx::Button& button = MakeButton(buttonPanel, "PauseButton", "II", kTopLeft, {100, 100}, {90, -300}, v);
    button.onClick.Add([&pause] { pause.PauseGame(); });
    // Mirrored, it goes under the scoreboard (130 from the top) that holds that corner.
    const float underBoard = -(130 + v.scoreBoardRowHeight * float(v.scoreBoardRows) + 16 + 24);
    // The button's normal height is -300, so adding 300 turns the wanted height into a shift from
    // there. With 5 rows of 40, underBoard is -(130 + 200 + 16 + 24) = -370 and the shift is -70.
    // Anyone moving the button has to change both numbers.
    OptionsScreenBuilder::MirrorForLeftHand(button.gameObject(), {0, underBoard + 300});
    // The whole canvas is added, so the HUD manager handles the button like its other objects.
    hud.extraHudObjects.push_back(buttonCanvas);
}

// Builds the in-game boost button. It should run after the services, because it hooks the top
// notification into a speed manager that must already be in the registry.
void BuildSpeedButton(vx::World& world, ManagersRefs& refs, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "SpeedBoostCanvas", v.hudSortingOrder, canvas);
    // The anchor {1, 0} is the bottom right corner, so the button is placed 200 to the left of it
    // and 330 up.
    vx::Button& button = MakeButton(panel, "SpeedBoostButton", "Boost (video)", {1, 0}, {340, 110}, {-200, 330}, v);
    auto& b = canvas->AddComponent<RVInGame_SpeedButton>();
    b.managersRefs = &refs;
    b.canvas = canvas->GetComponent<vx::Canvas>();
    b.buttonImage = button.gameObject().GetComponent<vx::Image>();
    b.button = &button;
    b.buttonLabel = ButtonCaption(button);
    // The same 120-second rule as the longer start (the menu works it out when it is shown).
    b.startLongerEnoughTimePassed = [] {
        return MainMenuGUIVexlo::instance && MainMenuGUIVexlo::instance->startLongerEnoughTimePassed;
    };
    button.onClick.Add([&b] { b.ButtonClickedActions(); });
    OptionsScreenBuilder::MirrorForLeftHand(button.gameObject());
    refs.rvInGame_SpeedButton = &b;
    // Without a speed manager only this hook is skipped; the button itself is built and registered
    // either way.
    if (refs.rvInGame_speedManager) refs.rvInGame_speedManager->showTopNotification = ScreenTopNotifier();
}

// Builds the settings window. The vibration and mode buttons start with empty captions, and the
// component gets the caption texts to fill in, since their wording depends on the current setting.
void BuildSettings(vx::World& world, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "SettingsCanvas", v.windowSortingOrder, canvas);
    FitWholeLayout(*canvas);
    vx::Image& window = Window(panel, {860, 1240}, v);
    PlacedLabel(window.transform(), "Title", "Settings", 70, vx::TextAnchor::MiddleCenter, v.hudTextColor, kTop,
                {800, 110}, {0, -90});
    auto& s = canvas->AddComponent<OMGUI_Vexlo_LumaroSettingsPanel>();
    s.showGUIFor = &AddShowGUIFor(*canvas, &window.transform(), nullptr, &Pulse(window.gameObject()));
    s.vibrationButton = &MakeButton(window.transform(), "VibrationButton", "", kCenter, {560, 120}, {0, 330}, v);
    s.vibrationLabel = ButtonCaption(*s.vibrationButton);
    vx::Button& privacy = MakeButton(window.transform(), "PrivacyButton", "Privacy", kCenter, {560, 120}, {0, 190}, v);
    // The modes only some cohorts play: a player may switch each on or off for the next launch.
    static const char* const modeButtons[3] = {"LevelsModeButton", "ItemsModeButton", "FeverModeButton"};
    // The heights come out as 40, -100 and -240. Steps of 140 with buttons 120 high leave gaps of
    // 20. A fourth mode would land at -380, close to the note and the close button, and would need
    // its own name and label.
    for (int i = 0; i < 3; ++i) {
        vx::Button& mode = MakeButton(window.transform(), modeButtons[i], "", kCenter, {560, 120},
                                      {0, 40.0f - 140.0f * float(i)}, v);
        s.modeLabels[i] = ButtonCaption(mode);
        // i is captured by value so that each listener keeps its own index, the same one as its
        // label in modeLabels. A reference would outlive the loop variable.
        mode.onClick.Add([&s, i] { s.ToggleMode(i); });
    }
    s.nextLaunchLabel = &PlacedLabel(window.transform(), "NextLaunchNote", OMGUI_Vexlo_LumaroSettingsPanel::kNextLaunchText,
                                     36, vx::TextAnchor::MiddleCenter, v.hudTextColor, kBottom, {800, 70}, {0, 200});
    // Starts hidden because nothing has been switched yet when the panel is built.
    s.nextLaunchLabel->gameObject().SetActive(false);
    vx::Button& close = MakeButton(window.transform(), "SettingsCloseButton", "Close", kBottom, {320, 110}, {0, 90}, v);
    s.vibrationButton->onClick.Add([&s] { s.ToggleVibration(); });
    privacy.onClick.Add([&s] { s.ShowPrivacySettings(); });
    close.onClick.Add([&s] { s.HideGUI(); });
}

// Builds the steering hint and the tap counter that removes it. The counter goes on the managers
// object because the canvas is switched off below, and a component on an inactive object gets no
// updates.
void BuildTutorial(vx::World& world, ManagersRefs& refs, GameObject& managers, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "TutorialCanvas", v.scoreUpSortingOrder, canvas);
    PlacedLabel(panel, "Hint", "Drag to steer, double tap to boost", 44, vx::TextAnchor::MiddleCenter,
                v.hudTextColor, kBottom, {1000, 80}, {0, 520});
    canvas->SetActive(false);
    // The hint goes after a few taps: by then the player has found the controls.
    auto& taps = managers.AddComponent<DoSomethingAtTapX>();
    taps.targetTap = v.tutorialHideAfterTaps;
    // canvas is a local pointer, so it is copied into the listener; a reference to it would dangle
    // once this function returns.
    taps.onTargetReached.push_back([canvas] { canvas->SetActive(false); });
    // Starts disabled so that taps made in the menu do not use up the target. The registry gets
    // both the hint and the counter, for the code that starts them.
    taps.SetEnabled(false);
    refs.tutorialCanvas = canvas;
    refs.disableTutorialAtTapX = &taps;
}

// A plainer loss screen with only a progress text and a restart text. Unlike the one from
// BuildLossScreen it is neither returned nor put in the registry.
void BuildGenericLossScreen(vx::World& world, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "GenericLossScreenCanvas", v.windowSortingOrder, canvas);
    FitWholeLayout(*canvas);
    auto& l = canvas->AddComponent<OMGuiLossScreenTapToRestart>();
    l.dontDestroyOnLoad = false;
    vx::Image& area = Blocker(canvas->transform(), vx::Color(0.03f, 0.05f, 0.09f, 0.8f));
    // Has a different name from the other loss screen's tap button, so a search by name cannot mix
    // them up.
    area.gameObject().SetName("GenericTapToRestartButton");
    l.tapToRestartButton = &area.gameObject().AddComponent<vx::Button>();
    l.progressLabel = &PlacedLabel(panel, "Progress", "", 70, vx::TextAnchor::MiddleCenter, v.hudTextColor, kCenter,
                                   {900, 100}, {0, 200});
    l.tapToRestartLabel = &PlacedLabel(panel, "TapToRestart", "", 60, vx::TextAnchor::MiddleCenter, v.hudTextColor,
                                       kBottom, {1000, 100}, {0, 360});
    l.showGUIFor = &AddShowGUIFor(*canvas, &panel, nullptr, nullptr);
    l.tapToRestartButton->onClick.Add([&l] { l.HideGUI(); });
}

void BuildBannerBar(vx::World& world, const GameSceneValues& v)
{
    // Made directly, without a safe panel, so the bar can reach the very bottom of the screen.
    GameObject& canvas = vx::UI::CreateCanvas(world, "BannerBlackBarCanvas", v.indicatorSortingOrder);
    GameObject& bar = Box(canvas.transform(), "BlackBar", kBottom, {2400, v.bannerBarHeight}, {0, 0}, v.bannerBarColor,
                          "bar")
                          .gameObject();
    // With the pivot on the lower edge and a zero offset, the bar stands on the bottom of the
    // screen. A centred pivot would push half of it below: 75 units of a bar 150 high.
    bar.GetComponent<vx::RectTransform>()->pivot = Vector2(0.5f, 0);
    // What the simulated SDK shows on the bar: the banner itself, the bar's full height.
    vx::Image& banner = Box(bar.transform(), "SimulatedBanner", kCenter, {v.bannerWidth, v.bannerBarHeight},
                            Vector2::zero(), v.bannerColor, "panel");
    // The label is 40 narrower than the banner, which leaves 20 free on each side.
    PlacedLabel(banner.transform(), "SimulatedBannerLabel", v.bannerText, 48, vx::TextAnchor::MiddleCenter,
                v.bannerTextColor, kCenter, {v.bannerWidth - 40, v.bannerBarHeight}, Vector2::zero());
    auto& b = canvas.AddComponent<OMGUI_Vexlo_BannerAdBlackBar>();
    b.canvasGO = &canvas;
    // The bar is only there while a banner is: the follower lives outside the canvas it hides.
    world.CreateObject("BannerBarFollower").AddComponent<BannerBarFollower>().bar = &b;
}

// An extra camera for the very first frame only; its solver switches it off at the first update.
void BuildRenderDelaySolver(vx::World& world, vx::Camera& mainCamera)
{
    // The solver lives on a different object from the camera it switches off, so turning that
    // object off does not turn off the solver too.
    GameObject& solverObject = world.CreateObject("GUIRenderDelayBugSolver");
    auto& solver = solverObject.AddComponent<OMGUI_Vexlo_GUIRenderDelayBugSolver>();
    // As a child of the main camera it shares that camera's position and direction, and the copied
    // field of view and background keep the first frame looking the same.
    GameObject& cameraObject = world.CreateObject("GUIRenderDelayCamera", &mainCamera.transform());
    auto& camera = cameraObject.AddComponent<vx::Camera>();
    camera.fieldOfView = mainCamera.fieldOfView;
    camera.backgroundColor = mainCamera.backgroundColor;
    solver.cameraGameObject = &cameraObject;
}

} // namespace

// Creates the managers before any screen, because the builders need them: BuildPause adds to the
// HUD manager's list, and BuildTutorial and OptionsScreenBuilder receive the managers object.
void GameLoopScreensBuilder::Build(vx::World& world, ManagersRefs& refs, const GameSceneValues& v)
{
    GameObject& managers = world.CreateObject("GameLoopManagers");
    auto& hud = managers.AddComponent<GUIHudManager>();
    hud.managersRefs = &refs;
    // The same switch sets the menu the opposite way: with an automatic start the menu goes away
    // and the HUD stays, otherwise the HUD waits behind the menu.
    hud.hideOnStart = !v.testAutoStartGame;
    refs.guiHudManager = &hud;
    // Copies the list as it is now. Objects put into guiInGame after this point do not reach the
    // HUD manager and have to be added to extraHudObjects, as BuildPause does.
    for (GameObject* g : refs.guiInGame) hud.extraHudObjects.push_back(g);
    // Found by its name, so renaming the score canvas would silently leave it out of the HUD's
    // list.
    if (GameObject* score = world.Find("ScoreCanvas")) hud.extraHudObjects.push_back(score);
    auto& secondChance = managers.AddComponent<SecondChanceManager>();
    secondChance.managersRefs = &refs;
    refs.secondChanceManager = &secondChance;
    auto& longer = managers.AddComponent<LongerStartManager>();
    longer.managersRefs = &refs;
    refs.longerStartManager = &longer;
    auto& tutorial = managers.AddComponent<TutorialManager>();
    // Read once, here. The score-up canvas must already have set its instance, or the tutorial
    // manager keeps a null pointer.
    tutorial.oneMethodGUIScoreUp = OneMethodGUIScoreUpCanvas::instance;
    refs.tutorialManager = &tutorial;

    BuildTutorial(world, refs, managers, v);
    BuildSpeedButton(world, refs, v);
    BuildPause(world, refs, hud, v);
    BuildBannerBar(world, v);
    BuildCountdown(world, v);
    BuildSecondChance(world, v);
    // The registry field is set first because the next line reads the loss screen back through it.
    refs.omGUIVexloLossScreen = &BuildLossScreen(world, v);
    HowIDiedBuilder::Build(world, refs, *refs.omGUIVexloLossScreen, v);
    BuildGenericLossScreen(world, v);
    BuildSettings(world, v);
    OptionsScreenBuilder::Build(world, managers, refs, v);
    // The controller joins the credits screen's own object. If no credits screen exists by now,
    // none is added.
    if (OMGuiCredits::instance) OMGuiCredits::instance->gameObject().AddComponent<CreditsGUIManagerVexlo>();
    StatsScreenBuilder::Build(world, v);
    BuildMainMenu(world, refs, v);
    // The search runs before the extra camera is created, so it cannot find that one by mistake.
    // Without a camera the step is skipped.
    if (vx::Camera* mainCamera = world.FindObjectOfType<vx::Camera>()) BuildRenderDelaySolver(world, *mainCamera);

    // The tips start after the menu exists: their first tip goes into its label.
    GameObject& tipsObject = world.CreateObject("TipsManager");
    // The save key and the terms come from GameData, which has to be loaded by now; before a
    // successful load both are empty and there would be no tips to show.
    auto& tipsList = tipsObject.AddComponent<SavedListString>();
    tipsList.uniqueID = GameData::Get().tipsUniqueID;
    tipsList.list = GameData::Get().tipKeys;
    auto& tips = tipsObject.AddComponent<TipsManagerVexlo>();
    tips.managersRefs = &refs;
    tips.savedListString = &tipsList;
    refs.tipsManagerVexlo = &tips;

    // Comes last, when the registry already holds the menu, the loss screen and the managers set
    // above.
    ShopScreensBuilder::Build(world, refs, v);
}

} // namespace vexlo
