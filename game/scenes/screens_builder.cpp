/*
 * Builds the game's overlay screens and the managers that keep and show the score. Each screen
 * gets its own canvas, ordered against the others by a sorting value, and a component whose
 * pointers are filled with the labels, images and buttons just made. The progress bar, score board
 * and crown indicator are also registered in ManagersRefs. The score managers come after them on
 * one shared object, and those that need the screens or one another hold a pointer to the same
 * ManagersRefs, which must therefore outlive them. The score-up canvases have an entry point of
 * their own.
 */
#include "game/scenes/screens_builder.h"

#include "game/scenes/ui_building.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/off_screen_indicator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/core/managers_refs.h"
#include "game/core/tags_vexlo.h"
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
#include "game/gui/show_gui_for.h"
#include "game/score/in_game_score_board.h"
#include "game/score/off_screen_indicator_zarnik.h"
#include "game/score/ol_score_gui.h"
#include "game/score/ol_score_manager.h"
#include "game/score/ol_score_streak_manager.h"
#include "game/score/progress_and_score_manager_vexlo.h"
#include "game/score/score_board_manager_vexlo.h"
#include "game/score/score_up_manager_vexlo.h"
#include "game/score/silver_crown_manager.h"
#include "game/score/tween_float_zarnik.h"
#include "game/util/safe_area_zarnik.h"
#include "game/util/scale_up_down.h"

#include <string>

namespace vexlo {

using vx::GameObject;
using vx::Vector2;

namespace {

using namespace ui_building;

// The icon and label are children of the banner, so the pulse put on the banner scales them along
// with it. The text starts empty and the icon starts as the default sprite, to be replaced when a
// notification is shown.
void BuildTopNotification(vx::World& world, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel =
        CanvasWithSafePanel(world, "TopNotificationCanvas", v.notificationSortingOrder, canvas);
    vx::Image& banner = Box(panel, "Banner", kTop, {900, 130}, {0, -300}, v.windowColor, "panel");
    // Anchored to the middle of the banner's left edge, so it stays at that end if the banner's
    // width is changed.
    vx::Image& icon =
        Box(banner.transform(), "Icon", {0, 0.5f}, {90, 90}, {75, 0}, v.buttonColor, "icon_star");
    vx::Text& label =
        Label(banner.transform(), "Label", "", 46, vx::TextAnchor::MiddleCenter, v.hudTextColor);
    auto& n = canvas->AddComponent<OneMethodGUITopNotification>();
    n.canvasGameObject = canvas;
    n.panel = &banner.transform();
    n.iconImage = &icon;
    n.defaultIconSprite = "icon_star";
    n.label = &label;
    n.scaleUpDown = &Pulse(banner.gameObject());
}

// Unlike the dialogs made by BuildTextDialog, this one has an icon, is 120 taller to fit it, and
// works on its canvas object directly instead of through a ShowGUIFor.
void BuildModalOK(vx::World& world, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "ModalOKCanvas", v.windowSortingOrder, canvas);
    vx::Image& window = Window(panel, {860, 760}, v);
    auto& m = canvas->AddComponent<OneMethodGUIModalOK>();
    m.canvasGameObject = canvas;
    m.panel = &window.transform();
    m.titleLabel = &PlacedLabel(window.transform(), "Title", "", 58, vx::TextAnchor::MiddleCenter,
                                v.hudTextColor, kTop, {800, 100}, {0, -80});
    // White leaves the sprite in its own colours. Measured from the window's centre the icon
    // covers 50 to 210 upwards and the description below reaches up to -80 + 100 = 20, so 30 stays
    // free between them.
    m.image =
        &Box(window.transform(), "Icon", kCenter, {160, 160}, {0, 130}, vx::Color::white(), "icon_star");
    m.defaultIconSprite = "icon_star";
    m.descriptionLabel = &PlacedLabel(window.transform(), "Description", "", 40, vx::TextAnchor::MiddleCenter,
                                      v.hudTextColor, kCenter, {780, 200}, {0, -80});
    // Long text breaks within the 780 of the label instead of running out past the 860 of the
    // window.
    m.descriptionLabel->horizontalOverflow = vx::HorizontalWrapMode::Wrap;
    m.okButton = &MakeButton(window.transform(), "OKButton", "OK", kBottom, {320, 110}, {0, 90}, v);
    m.countDownNumberLabel =
        &PlacedLabel(window.transform(), "CountDown", "", 40, vx::TextAnchor::MiddleCenter, v.buttonColor,
                     kTopRight, {90, 90}, {-60, -60});
    m.scaleUpDown = &Pulse(window.gameObject());
}

// The shared body of the text dialogs: a window on its own canvas with a countdown corner, a
// title and a wrapped description, shown through ShowGUIFor with the window's pulse.
struct TextDialog
{
    // The pointers refer to objects that belong to the world, so the struct can be dropped once
    // the caller has passed them on.
    GameObject* canvas = nullptr;
    vx::Image* window = nullptr;
    vx::Text* countdown = nullptr;
    vx::Text* title = nullptr;
    vx::Text* description = nullptr;
};

// Makes the parts the dialogs have in common and stops there: the caller adds the dialog's
// component, its ShowGUIFor and its buttons. A change of size or offset here moves both the yes/no
// and the OK dialog.
TextDialog BuildTextDialog(vx::World& world, const char* canvasName, const GameSceneValues& v)
{
    TextDialog d;
    vx::Transform& panel = CanvasWithSafePanel(world, canvasName, v.windowSortingOrder, d.canvas);
    d.window = &Window(panel, {860, 640}, v);
    vx::Transform& w = d.window->transform();
    d.countdown = &PlacedLabel(w, "CountDown", "", 40, vx::TextAnchor::MiddleCenter, v.buttonColor, kTopRight,
                               {90, 90}, {-60, -60});
    d.title = &PlacedLabel(w, "Title", "", 58, vx::TextAnchor::MiddleCenter, v.hudTextColor, kTop, {800, 100},
                           {0, -80});
    // Centred 20 above the middle and 220 tall, it covers -90 to 130 of a window that reaches from
    // -320 to 320, which leaves the lower part for the buttons.
    d.description = &PlacedLabel(w, "Description", "", 40, vx::TextAnchor::MiddleCenter, v.hudTextColor, kCenter,
                                 {780, 220}, {0, 20});
    d.description->horizontalOverflow = vx::HorizontalWrapMode::Wrap;
    return d;
}

void BuildYesNo(vx::World& world, const GameSceneValues& v)
{
    TextDialog d = BuildTextDialog(world, "YesNoModalCanvas", v);
    vx::Transform& window = d.window->transform();
    auto& m = d.canvas->AddComponent<OneMethodGUIYesNoModal>();
    // The countdown label goes to the ShowGUIFor and not to the modal, which gets the title,
    // description and buttons.
    m.showGUIFor = &AddShowGUIFor(*d.canvas, &window, d.countdown, &Pulse(d.window->gameObject()));
    m.titleLabel = d.title;
    m.descriptionLabel = d.description;
    // Both buttons are anchored to the middle of the bottom edge. At -180 and 300 wide this one
    // covers -330 to -30, the other 30 to 330, so they stand 60 apart and inside the window's half
    // width of 430.
    m.yesButton = &MakeButton(window, "YesButton", "Yes", {0.5f, 0}, {300, 110}, {-180, 90}, v);
    m.noButton = &MakeButton(window, "NoButton", "No", {0.5f, 0}, {300, 110}, {180, 90}, v);
}

// The one-button counterpart of BuildYesNo, with the same body and the same way of being shown;
// its single button sits in the middle of the bottom edge.
void BuildOkWindow(vx::World& world, const GameSceneValues& v)
{
    TextDialog d = BuildTextDialog(world, "OkWindowCanvas", v);
    vx::Transform& window = d.window->transform();
    auto& m = d.canvas->AddComponent<OMGuiOkWindow>();
    m.showGUIFor = &AddShowGUIFor(*d.canvas, &window, d.countdown, &Pulse(d.window->gameObject()));
    m.titleLabel = d.title;
    m.descriptionLabel = d.description;
    m.okButton = &MakeButton(window, "OKButton", "OK", kBottom, {320, 110}, {0, 90}, v);
}

// A full-screen dark screen with one centred text; returns its canvas.
GameObject& FullScreenText(vx::World& world, const char* name, int order, const char* text,
                           const GameSceneValues& v, ScaleUpDown** pulseOut = nullptr)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, name, order, canvas);
    // A child of the canvas and not of the safe panel, so the dark also covers the margins outside
    // the safe area.
    vx::Image& shade = vx::UI::CreateImage("Shade", canvas->transform());
    shade.color = vx::Color(0.03f, 0.05f, 0.09f, 0.96f);
    // Takes the pointer, so presses do not go through to the screens beneath.
    shade.raycastTarget = true;
    // The panel was created before the shade, so without this move the shade would be drawn over
    // the text.
    shade.transform().SetSiblingIndex(0);
    vx::Text& label = PlacedLabel(panel, "Label", text, 64, vx::TextAnchor::MiddleCenter, v.hudTextColor,
                                  kCenter, {900, 160}, Vector2::zero());
    // The pulse goes on the parent of the text object, not on the text itself. A caller that
    // passes no pointer gets a screen without a pulse.
    if (pulseOut) *pulseOut = &Pulse(label.transform().parent()->gameObject());
    return *canvas;
}

void BuildLoadingScreens(vx::World& world, const GameSceneValues& v)
{
    // One variable serves the three screens and is overwritten by each FullScreenText call, so it
    // has to be handed to a screen's component before the next screen is built.
    ScaleUpDown* pulse = nullptr;
    GameObject& loading =
        FullScreenText(world, "LoadingCanvas", v.loadingSortingOrder, "Loading...", v, &pulse);
    auto& l = loading.AddComponent<OneMethodGUILoadingCanvas>();
    l.canvasGameObject = &loading;
    l.scaleUpDown = pulse;

    // Shares its sorting order with the other two loading screens, so the order value does not
    // settle which is on top if two are shown at once.
    GameObject& ad =
        FullScreenText(world, "LoadingAdCanvas", v.loadingSortingOrder, "Loading ad...", v, &pulse);
    auto& a = ad.AddComponent<OneMethodGUILoadingAdCanvas>();
    a.canvasGameObject = &ad;
    a.scaleUpDown = pulse;

    GameObject& minTime =
        FullScreenText(world, "LoadingMinTimeCanvas", v.loadingSortingOrder, "Loading...", v, &pulse);
    auto& m = minTime.AddComponent<OMGuiLoadingMinTime>();
    // This screen is shown through a ShowGUIFor, unlike the two above, which get their canvas
    // object. It has neither a window nor a countdown label to pass, only the pulse.
    m.showGUIFor = &AddShowGUIFor(minTime, nullptr, nullptr, pulse);
}

// Shows a caption over a large number straight on the panel, with no window behind them; both
// texts start empty.
void BuildCountDown(vx::World& world, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "CountDownCanvas", v.windowSortingOrder, canvas);
    auto& c = canvas->AddComponent<OneMethodGUICountDownCanvas>();
    c.canvasGameObject = canvas;
    // The caption covers 140 to 260 above the centre and the number below it, 260 tall, reaches up
    // to 130, so they stay 10 apart. A larger number box needs the caption moved up.
    c.countDownLabel = &PlacedLabel(panel, "Label", "", 70, vx::TextAnchor::MiddleCenter, v.hudTextColor,
                                    kCenter, {900, 120}, {0, 200});
    c.countDownNumberLabel = &PlacedLabel(panel, "Number", "", 220, vx::TextAnchor::MiddleCenter,
                                          v.buttonColor, kCenter, {400, 260}, {0, 0});
    // Put on the parent of the number's text object, as in FullScreenText.
    c.scaleUpDown = &Pulse(c.countDownNumberLabel->transform().parent()->gameObject());
}

// The text is fixed here, so the component gets no labels to fill, just the means to show and hide
// the window.
void BuildCredits(vx::World& world, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "CreditsCanvas", v.windowSortingOrder, canvas);
    vx::Image& window = Window(panel, {860, 900}, v);
    PlacedLabel(window.transform(), "Title", "Credits", 64, vx::TextAnchor::MiddleCenter, v.hudTextColor,
                kTop, {800, 110}, {0, -90});
    vx::Text& body =
        PlacedLabel(window.transform(), "Body",
                    "Vexlo\nGame design, code and art by the Vexlo team\n"
                    "Font: DejaVu Sans",
                    40, vx::TextAnchor::MiddleCenter, v.hudTextColor, kCenter, {780, 400}, {0, 40});
    // The text has its own line breaks; wrapping adds more where a line is wider than 780.
    body.horizontalOverflow = vx::HorizontalWrapMode::Wrap;
    auto& c = canvas->AddComponent<OMGuiCredits>();
    c.showGUIFor = &AddShowGUIFor(*canvas, &window.transform(), nullptr, &Pulse(window.gameObject()));
    // The close button is the window's own (a scene listener), not a caller's action.
    vx::Button& close =
        MakeButton(window.transform(), "CloseButton", "Close", kBottom, {320, 110}, {0, 90}, v);
    // The handler refers to a component on the same canvas as the button, so it does not depend on
    // anything local to this function.
    close.onClick.Add([&c] { c.HideGUI(); });
}

// The whole panel acts as one button: an image under the two labels takes the press, and the
// component that reacts to it sits on that image.
void BuildTopBottomTextScreen(vx::World& world, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "TopBottomTextCanvas", v.windowSortingOrder, canvas);
    // Created before the labels so that it lies behind them.
    vx::Image& area = vx::UI::CreateImage("InputArea", panel);
    area.color = v.shadeColor;
    area.raycastTarget = true;
    auto& s = area.gameObject().AddComponent<OMGuiScreenTopBottomTextPointerDownAction>();
    // The panel itself stands in for the window, and there is no countdown or pulse.
    s.showGUIFor = &AddShowGUIFor(*canvas, &panel, nullptr, nullptr);
    // Placed by a share of the panel's height so that the spacing follows the screen: on a panel
    // 2000 high the top text is anchored 1400 from the bottom and the other one 500.
    s.topLabel = &PlacedLabel(panel, "TopLabel", "", 72, vx::TextAnchor::MiddleCenter, v.hudTextColor,
                              {0.5f, 0.7f}, {1000, 160}, Vector2::zero());
    s.bottomLabel = &PlacedLabel(panel, "BottomLabel", "", 56, vx::TextAnchor::MiddleCenter, v.hudTextColor,
                                 {0.5f, 0.25f}, {1000, 120}, Vector2::zero());
}

// Lays the level bar and its labels along one line at the top of the screen. Apart from the best
// label, the parts share the y offset of -60, so moving the bar means changing that number in each
// of them.
OneMethodGUILevelProgressBar& BuildProgressBar(vx::World& world, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "ProgressBarCanvas", v.hudSortingOrder, canvas);
    auto& bar = canvas->AddComponent<OneMethodGUILevelProgressBar>();
    ShowGUIFor& show = AddShowGUIFor(*canvas, &panel, nullptr, nullptr);
    // The HUD is up from the start: play starts at once in this scene.
    show.autoDisableGameObject = false;
    bar.showGUIFor = &show;

    vx::Image& back = Box(panel, "ProgressBar", kTop, {v.progressBarWidth, v.progressBarHeight}, {0, -60},
                          v.progressBackColor, "bar");
    bar.progressBarImageBackground = &back;
    // The bar's own rect, which spans the range the slider fills.
    bar.sliderCanvas = back.gameObject().GetComponent<vx::RectTransform>();
    // A stretched parent gives the fill the full size of the bar to be laid out against.
    GameObject& fillArea = vx::UI::CreateElement("FillArea", back.transform());
    fillArea.GetComponent<vx::RectTransform>()->Stretch();
    vx::Image& fill = vx::UI::CreateImage("Fill", fillArea.transform());
    fill.color = v.progressFillColor;
    fill.sprite = "bar_fill";
    fill.raycastTarget = false;
    bar.progresBarImage = &fill;
    // A display and not a control: it gets no handle and no listener here, and its fill takes no
    // pointer.
    auto& slider = back.gameObject().AddComponent<vx::Slider>();
    slider.fillRect = fill.gameObject().GetComponent<vx::RectTransform>();
    bar.slider = &slider;
    bar.percentageLabel = &Label(back.transform(), "Percentage", "0.00 %", v.hudFontSize - 8,
                                 vx::TextAnchor::MiddleCenter, v.hudTextColor);
    // One bar height further down than the bar: a height of 48 gives -60 - 48 = -108, so the label
    // follows when the bar is made taller.
    bar.bestLabel =
        &PlacedLabel(panel, "Best", "", v.hudFontSize - 12, vx::TextAnchor::MiddleCenter, v.hudTextColor,
                     kTop, {v.progressBarWidth, 40}, {0, -60 - v.progressBarHeight});
    // The labels beside the bar are placed from its ends. With a width of 600, half is 300, and
    // the current level, 100 wide at -360, covers -410 to -310, which leaves 10 before the bar.
    // Its text is aligned right and the next level's left, so both keep close to the bar.
    const float half = 0.5f * v.progressBarWidth;
    bar.currentLevelLabel =
        &PlacedLabel(panel, "CurrentLevel", "", v.hudFontSize - 8, vx::TextAnchor::MiddleRight,
                     v.hudTextColor, kTop, {100, v.progressBarHeight}, {-half - 60, -60});
    bar.nextLevelLabel = &PlacedLabel(panel, "NextLevel", "", v.hudFontSize - 8, vx::TextAnchor::MiddleLeft,
                                      v.hudTextColor, kTop, {100, v.progressBarHeight}, {half + 60, -60});
    vx::Image& skull = Box(panel, "Skull", kTop, {44, 44}, {half + 40, -60}, v.hudTextColor, "skull_circle");
    bar.skullParent = &skull.gameObject();
    bar.skulParentRectTransform = skull.gameObject().GetComponent<vx::RectTransform>();
    // Placed to follow the skull: that ends at half + 40 + 22 = half + 62, and this label, 140
    // wide around half + 140, starts at half + 70.
    bar.killCountLabel = &PlacedLabel(panel, "KillCount", "x0", v.hudFontSize - 4, vx::TextAnchor::MiddleLeft,
                                      v.hudTextColor, kTop, {140, v.progressBarHeight}, {half + 140, -60});
    // The rect of the label's parent, not of the text object that the label pointer leads to.
    bar.killCountLabelRectTransform =
        bar.killCountLabel->transform().parent()->gameObject().GetComponent<vx::RectTransform>();
    return bar;
}

// Puts the score and the best score in the top left corner. Their components sit on the text
// objects themselves, and nothing is returned or registered in ManagersRefs.
void BuildScoreLabels(vx::World& world, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "ScoreCanvas", v.hudSortingOrder, canvas);
    vx::Text& score = PlacedLabel(panel, "Score", "0", v.hudFontSize + 8, vx::TextAnchor::MiddleLeft,
                                  v.hudTextColor, kTopLeft, {360, 64}, {40, -120});
    // Added ahead of the score component, which is given a pointer to it just below.
    auto& tween = score.gameObject().AddComponent<TweenFloatZarnik>();
    auto& scoreGui = score.gameObject().AddComponent<OLScoreGUI>();
    scoreGui.valueLabel = &score;
    scoreGui.tweenFloatZarnik = &tween;
    scoreGui.tweenDuration = 0.6f;
    // A fixed caption. Its y of -184 is the score's -120 less the score's height of 64. At 14
    // below the HUD font size it is the smallest text here, so that size has to stay well above
    // 14.
    PlacedLabel(panel, "BestCaption", "BEST", v.hudFontSize - 14, vx::TextAnchor::MiddleLeft, v.hudTextColor,
                kTopLeft, {110, 44}, {40, -184});
    // Starts at 150, which is the caption's offset of 40 plus its width of 110; widening the
    // caption means moving this as well.
    vx::Text& best = PlacedLabel(panel, "HighScore", "", v.hudFontSize - 10, vx::TextAnchor::MiddleLeft,
                                 v.hudTextColor, kTopLeft, {260, 44}, {150, -184});
    auto& bestGui = best.gameObject().AddComponent<OLHighScoreGUI>();
    bestGui.valueLabel = &best;
}

// Makes a fixed number of rows up front and gives them to the board in order from the top, so the
// first entry of its list is the top row.
OMGUI_Vexlo_InGameScoreBoard& BuildScoreBoard(vx::World& world, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "ScoreBoardCanvas", v.hudSortingOrder, canvas);
    auto& board = canvas->AddComponent<OMGUI_Vexlo_InGameScoreBoard>();
    ShowGUIFor& show = AddShowGUIFor(*canvas, &panel, nullptr, nullptr);
    // Keeps the board up from the start, as with the progress bar.
    show.autoDisableGameObject = false;
    board.showGUIFor = &show;
    // Five rows of 40 give 216. The first row begins 11 down and the last, 34 tall at 171, ends at
    // 205, which leaves the same 11 below. The 16 is those two margins less the gap of 6 that the
    // last row does not need.
    const float height = v.scoreBoardRowHeight * float(v.scoreBoardRows) + 16;
    vx::Image& frame = Box(panel, "ScoreBoard", kTopRight, {v.scoreBoardWidth, height}, {-20, -130},
                           v.progressBackColor, "panel");
    // With no rows the list stays empty and a bare frame 16 high is left.
    for (int i = 0; i < v.scoreBoardRows; ++i) {
        const std::string name = "Row" + std::to_string(i + 1);
        const float y = -11 - v.scoreBoardRowHeight * float(i);
        // The row's image starts fully transparent; the module gets a pointer to it as well as to
        // the label.
        vx::Image& row =
            Box(frame.transform(), name.c_str(), kTop, {v.scoreBoardWidth - 16, v.scoreBoardRowHeight - 6},
                {0, y}, vx::Color(0, 0, 0, 0), "row_panel");
        vx::Text& label = Label(row.transform(), "Label", "", v.scoreBoardFontSize,
                                vx::TextAnchor::MiddleLeft, v.rowTextColor);
        // A negative size on a stretched rect is an inset: the text area is 24 narrower than the
        // row and just as high.
        label.gameObject().GetComponent<vx::RectTransform>()->sizeDelta = Vector2(-24, 0);
        auto& module = row.gameObject().AddComponent<Vexlo_InGameScoreBoardModule>();
        module.label = &label;
        module.image = &row;
        board.list.push_back(&module);
    }
    return board;
}

// Uses a bare canvas with no safe panel, and relies on the indicator's own padding as its margin.
// The camera is kept by address, so it must outlive the indicator.
void BuildCrownIndicator(vx::World& world, ManagersRefs& refs, vx::Camera& camera, const GameSceneValues& v)
{
    GameObject& canvas = vx::UI::CreateCanvas(world, "CrownIndicatorCanvas", v.indicatorSortingOrder);
    vx::Image& pointer = Box(canvas.transform(), "CrownPointer", kCenter, {96, 96}, Vector2::zero(),
                             vx::Color::white(), "indicator_arrow");
    auto& facility = pointer.gameObject().AddComponent<vx::OffScreenIndicator>();
    facility.camera = &camera;
    facility.padding = v.indicatorPadding;
    // A child of the pointer, so it travels with it. It covers -84 to -44 from the pointer's
    // centre, and so overlaps the pointer's lower edge at -48 by 4.
    vx::Image& crown =
        Box(pointer.transform(), "CrownImage", kCenter, {56, 40}, {0, -64}, v.goldColor, "crown");
    auto& wrapper = canvas.AddComponent<OffScreenIndicatorZarnik>();
    wrapper.offScreenIndicator = &facility;
    wrapper.pointerImage = &pointer;
    wrapper.crownImage = &crown;
    wrapper.parentCanvas = canvas.GetComponent<vx::Canvas>();
    refs.crownOffscreenIndicator = &wrapper;
}

// Fills the canvas with a pool of poolSize modules made in advance, and this function is the place
// where the pool gets its size. A size of 0 or less leaves the pool empty.
OneMethodGUIScoreUpCanvas& ScoreUpCanvas(vx::World& world, const char* name, int order, int poolSize,
                                         const GameSceneValues& v)
{
    GameObject& canvas = vx::UI::CreateCanvas(world, name, order);
    auto& c = canvas.AddComponent<OneMethodGUIScoreUpCanvas>();
    for (int i = 0; i < poolSize; ++i) {
        const std::string moduleName = "ScoreUp" + std::to_string(i + 1);
        GameObject& g = vx::UI::CreateElement(moduleName, canvas.transform());
        auto* rect = g.GetComponent<vx::RectTransform>();
        // Anchored to the canvas's bottom left corner, so a module's position is counted from
        // there.
        rect->Place(Vector2(0, 0), Vector2(600, 110));
        // Centred on the point it is shown at (Place puts the pivot on the anchor).
        rect->pivot = Vector2(0.5f, 0.5f);
        auto& module = g.AddComponent<OneMethodGuiScoreUpModule>();
        module.rectTransformMine = rect;
        module.scoreLabel =
            &Label(g.transform(), "Label", "", 64, vx::TextAnchor::MiddleCenter, v.scoreUpColor);
        // Shares the module's parent element with the label above, so moving that one rect carries
        // both texts.
        module.scoreValueLabel = &PlacedLabel(g.transform(), "Value", "", 48, vx::TextAnchor::MiddleCenter,
                                              v.scoreUpColor, kBottom, {600, 60}, {0, -20});
        c.scoreUpModulesArray.push_back(&module);
    }
    return c;
}

} // namespace

void ScreensBuilder::BuildScoreUpCanvases(vx::World& world, const GameSceneValues& v)
{
    // The kill canvas first: the "+N" canvas, created last, is the class's instance.
    OneMethodGUIScoreUpCanvas& kill =
        ScoreUpCanvas(world, "KillScoreUpCanvas", v.scoreUpSortingOrder, v.killScoreUpPoolSize, v);
    // Both canvases carry the same component class, so the tag is what tells this one apart.
    kill.gameObject().SetTag(TagsVexlo::KillScoreUPGUI);
    ScoreUpCanvas(world, "ScoreUpCanvas", v.scoreUpSortingOrder, v.scoreUpPoolSize, v);
}

// Builds the screens first, so that the progress bar, score board and crown indicator are already
// in refs when the managers are added. The steps from the notification to the loading screens
// leave nothing in refs.
void ScreensBuilder::BuildScreensAndScoreManagers(vx::World& world, ManagersRefs& refs, vx::Camera& camera,
                                                  const GameSceneValues& v)
{
    refs.playerProgressBar = &BuildProgressBar(world, v);
    BuildScoreLabels(world, v);
    refs.omGUI_Vexlo_InGameScoreBoard = &BuildScoreBoard(world, v);
    BuildCrownIndicator(world, refs, camera, v);
    BuildTopNotification(world, v);
    BuildModalOK(world, v);
    BuildYesNo(world, v);
    BuildOkWindow(world, v);
    BuildCountDown(world, v);
    BuildCredits(world, v);
    BuildTopBottomTextScreen(world, v);
    BuildLoadingScreens(world, v);

    // One object carries all the score managers, so switching it off or destroying it affects them
    // together.
    GameObject& managers = world.CreateObject("ScoreManagers");
    // This manager and the streak manager are not linked with refs here, unlike the four that
    // follow.
    auto& keeper = managers.AddComponent<OLScoreManager>();
    keeper.showTopNotificationOnHighscore = true;
    keeper.vibrateOnHighscore = true;
    managers.AddComponent<OLScoreStreakManager>();
    auto& progress = managers.AddComponent<ProgressAndScoreManagerVexlo>();
    // The link goes both ways: the manager finds the others through refs, and refs lets them find
    // it. A new manager of this kind needs both assignments.
    progress.managersRefs = &refs;
    refs.progressAndScoreManager = &progress;
    auto& silver = managers.AddComponent<SilverCrownManager>();
    silver.managersRefs = &refs;
    refs.silverCrownManager = &silver;
    auto& board = managers.AddComponent<ScoreBoardManagerVexlo>();
    board.managersRefs = &refs;
    refs.scoreBoardManagerVexlo = &board;
    auto& scoreUps = managers.AddComponent<ScoreUpManagerVexlo>();
    scoreUps.managersRefs = &refs;
    // These four settings concern the kill display; nothing is set here for the other score-up
    // canvas.
    scoreUps.killViewportPosition = v.killViewportPosition;
    scoreUps.killDeltaMovement = v.killDeltaMovement;
    scoreUps.killMovementDuration = v.killMovementDuration;
    scoreUps.killStillDuration = v.killStillDuration;
    refs.scoreUpManagerVexlo = &scoreUps;
}

} // namespace vexlo
