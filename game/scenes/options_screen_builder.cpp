/*
 * Lays out the options window as a column of button and slider rows and connects them to the
 * options screen component on the same canvas. Control runs from a row's click or slider change to
 * a method of that component, which in turn is given the row's caption and slider. Ranges come
 * from PlayerOptions as fractions and reach the sliders as percent. Build also puts the text size
 * and joystick followers on the managers object, while the left-handed mirror is a separate step,
 * applied to one control at a time.
 */
#include "game/scenes/options_screen_builder.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/core/managers_refs.h"
#include "game/options/joystick_feel.h"
#include "game/options/left_handed_mirror.h"
#include "game/options/options_screen.h"
#include "game/options/player_options.h"
#include "game/options/text_size_follower.h"
#include "game/scenes/ui_building.h"

#include <cmath>

namespace vexlo {

using vx::GameObject;
using vx::Vector2;
using namespace ui_building;

namespace {

// Rows from the top of the window down, each kRowStep apart.
constexpr float kWindowWidth = 940, kWindowHeight = 1640;
// Up from the centre, clear of the banner advert along the bottom.
constexpr float kWindowRaise = 80;
constexpr float kFirstRowY = -180, kRowStep = 142;
constexpr float kRowWidth = 820;

// y runs down from the window's top edge: row 0 is at -180, row 2 at -180 - 284 = -464, and row 8,
// the last, at -1316 in a window 1640 tall, which leaves room for the close button.
float RowY(int row)
{
    return kFirstRowY - kRowStep * float(row);
}

// The sliders work in whole percent of the options' own ranges.
float Percent(float fraction)
{
    // 0.7f times 100 need not be exactly 70 in float; rounding gives the sliders whole ends to
    // match their whole steps.
    return std::round(fraction * 100.0f);
}

// A row that is one button whose caption tells the current choice.
vx::Text* ButtonRow(vx::Transform& window, const char* name, int row, const GameSceneValues& v,
                    void (OMGUI_Vexlo_OptionsScreen::*action)(), OMGUI_Vexlo_OptionsScreen& screen)
{
    vx::Button& b = MakeButton(window, name, "", kTop, {kRowWidth, 104}, {0, RowY(row)}, v);
    // Holds the screen by reference and the method pointer by value, so one helper serves rows
    // with different actions; the screen must live as long as the button can be clicked.
    b.onClick.Add([&screen, action] { (screen.*action)(); });
    return ButtonCaption(b);
}

// A row with a caption above a slider that takes the pointer, in whole percent.
struct SliderRow
{
    // Kept so that the caller can hide the row as a whole, as Build does with the render scale.
    GameObject* row = nullptr;
    vx::Text* label = nullptr;
    vx::Slider* slider = nullptr;
};

// Nests the label and track in the row, then the fill and handle in the track, and adds the slider
// once the parts it points to exist.
SliderRow MakeSliderRow(vx::Transform& window, const char* name, int row, float minPercent, float maxPercent,
                        const GameSceneValues& v, void (OMGUI_Vexlo_OptionsScreen::*action)(float),
                        OMGUI_Vexlo_OptionsScreen& screen)
{
    SliderRow r;
    r.row = &vx::UI::CreateElement(name, window);
    r.row->GetComponent<vx::RectTransform>()->Place(kTop, {kRowWidth, 120}, {0, RowY(row)});
    r.label = &PlacedLabel(r.row->transform(), "Label", "", 40, vx::TextAnchor::MiddleCenter, v.hudTextColor,
                           kTop, {kRowWidth, 54}, Vector2::zero());
    vx::Image& track =
        Box(r.row->transform(), "Track", kBottom, {kRowWidth - 80, 36}, {0, 10}, v.progressBackColor, "bar");
    // The track takes the pointer (a press anywhere on it sets the value) and a drag moves it.
    track.raycastTarget = true;
    // The fill gets a stretched parent of its own, so it is laid out against the full size of the
    // track.
    GameObject& fillArea = vx::UI::CreateElement("FillArea", track.transform());
    fillArea.GetComponent<vx::RectTransform>()->Stretch();
    vx::Image& fill = vx::UI::CreateImage("Fill", fillArea.transform());
    fill.color = v.progressFillColor;
    fill.sprite = "bar_fill";
    // Left out of pointer hits, so a press on the filled part lands on the track.
    fill.raycastTarget = false;
    GameObject& handleArea = vx::UI::CreateElement("HandleArea", track.transform());
    handleArea.GetComponent<vx::RectTransform>()->Stretch();
    vx::Image& handle =
        Box(handleArea.transform(), "Handle", kCenter, {40, 52}, Vector2::zero(), v.buttonColor, "button");
    // Centres the handle on the point the slider puts it at.
    handle.gameObject().GetComponent<vx::RectTransform>()->pivot = Vector2(0.5f, 0.5f);
    auto& slider = track.gameObject().AddComponent<vx::Slider>();
    slider.fillRect = fill.gameObject().GetComponent<vx::RectTransform>();
    slider.handleRect = handle.gameObject().GetComponent<vx::RectTransform>();
    slider.minValue = minPercent;
    slider.maxValue = maxPercent;
    slider.wholeNumbers = true;
    // Added after the range is set, so that setting up the slider cannot call the screen's method.
    slider.onValueChanged.Add([&screen, action](float value) { (screen.*action)(value); });
    r.slider = &slider;
    return r;
}

} // namespace

OMGUI_Vexlo_OptionsScreen& OptionsScreenBuilder::Build(vx::World& world, GameObject& managers,
                                                       ManagersRefs& refs, const GameSceneValues& v)
{
    GameObject* canvas = nullptr;
    // Over the pause screen too, which it is opened from.
    vx::Transform& panel = CanvasWithSafePanel(world, "OptionsCanvas", v.pauseSortingOrder + 1, canvas);
    // The whole column stays on screen in a landscape window too.
    if (auto* scaler = canvas->GetComponent<vx::CanvasScaler>())
        scaler->screenMatchMode = vx::ScreenMatchMode::Expand;
    vx::Image& windowImage = Window(panel, {kWindowWidth, kWindowHeight}, v);
    vx::Transform& window = windowImage.transform();
    windowImage.gameObject().GetComponent<vx::RectTransform>()->SetAnchoredPosition({0, kWindowRaise});
    PlacedLabel(window, "Title", "Options", 70, vx::TextAnchor::MiddleCenter, v.hudTextColor, kTop,
                {800, 110}, {0, -50});

    // Added before the rows, since their handlers capture it by reference.
    auto& s = canvas->AddComponent<OMGUI_Vexlo_OptionsScreen>();
    using S = OMGUI_Vexlo_OptionsScreen;
    s.colorVisionLabel = ButtonRow(window, "ColorVisionButton", 0, v, &S::CycleColorVision, s);
    s.leftHandedLabel = ButtonRow(window, "LeftHandedButton", 1, v, &S::ToggleLeftHanded, s);
    SliderRow size =
        MakeSliderRow(window, "JoystickSizeRow", 2, Percent(PlayerOptions::kJoystickSizeMin),
                      Percent(PlayerOptions::kJoystickSizeMax), v, &S::SetJoystickSizePercent, s);
    s.joystickSizeLabel = size.label;
    s.joystickSizeSlider = size.slider;
    // The dead zone can go down to nothing, so its range starts at a plain 0 and not at a constant
    // of PlayerOptions.
    SliderRow dead = MakeSliderRow(window, "DeadZoneRow", 3, 0, Percent(PlayerOptions::kDeadZoneMax), v,
                                   &S::SetDeadZonePercent, s);
    s.deadZoneLabel = dead.label;
    s.deadZoneSlider = dead.slider;
    SliderRow sens = MakeSliderRow(window, "SensitivityRow", 4, Percent(PlayerOptions::kSensitivityMin),
                                   Percent(PlayerOptions::kSensitivityMax), v, &S::SetSensitivityPercent, s);
    s.sensitivityLabel = sens.label;
    s.sensitivitySlider = sens.slider;
    SliderRow text = MakeSliderRow(window, "TextSizeRow", 5, Percent(PlayerOptions::kTextScaleMin),
                                   Percent(PlayerOptions::kTextScaleMax), v, &S::SetTextSizePercent, s);
    s.textSizeLabel = text.label;
    s.textSizeSlider = text.slider;
    s.reducedMotionLabel = ButtonRow(window, "ReducedMotionButton", 6, v, &S::ToggleReducedMotion, s);
    s.frameRateLabel = ButtonRow(window, "FrameRateButton", 7, v, &S::CycleFrameRate, s);
    // Vsync (desktops) and render scale (browsers) share the last row.
    vx::Button& vsync = MakeButton(window, "VsyncButton", "", kTop, {kRowWidth, 104}, {0, RowY(8)}, v);
    vsync.onClick.Add([&s] { s.ToggleVsync(); });
    s.vsyncLabel = ButtonCaption(vsync);
    // The screen needs the row's object as well as its caption, and ButtonRow hands back the
    // caption alone, so this row is put together by hand.
    s.vsyncRow = &vsync.gameObject();
    SliderRow render =
        MakeSliderRow(window, "RenderScaleRow", 8, Percent(PlayerOptions::kRenderScaleMin),
                      Percent(PlayerOptions::kRenderScaleMax), v, &S::SetRenderScalePercent, s);
    s.renderScaleLabel = render.label;
    s.renderScaleSlider = render.slider;
    s.renderScaleRow = render.row;
    // Both rows sit at RowY(8), so they must not be active together; the vsync button holds the
    // place until this row is switched on instead.
    render.row->SetActive(false);

    vx::Button& close = MakeButton(window, "OptionsCloseButton", "Close", kBottom, {320, 110}, {0, 50}, v);
    close.onClick.Add([&s] { s.HideGUI(); });
    // The window has no countdown label, hence the null.
    s.showGUIFor = &AddShowGUIFor(*canvas, &window, nullptr, &Pulse(windowImage.gameObject()));

    // The followers go on the managers object and not on the canvas, so they are not tied to the
    // options canvas being active.
    managers.AddComponent<TextSizeFollower>();
    auto& feel = managers.AddComponent<JoystickFeel>();
    // Takes the joystick and its touch control from refs, so both must be registered there before
    // Build is called.
    feel.Bind(refs.joystick, refs.stickTouchControl);
    return s;
}

void OptionsScreenBuilder::MirrorForLeftHand(GameObject& control, Vector2 shift)
{
    // A control without a RectTransform is passed over without an error.
    if (auto* rect = control.GetComponent<vx::RectTransform>())
        control.AddComponent<LeftHandedMirror>().Bind(*rect, shift);
}

} // namespace vexlo
