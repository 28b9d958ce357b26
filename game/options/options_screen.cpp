/*
 * Turns clicks and slider moves into changes of the player's options and shows the options in
 * force. A control's handler goes through Store, which edits a copy and hands it to
 * PlayerOptionsStore::Set; if that changes anything, Changed calls Refresh, which redraws the
 * captions, sliders and platform rows. The handlers therefore leave the labels alone. Slider
 * changes skip the file write, and HideGUI makes up for it with a save on closing.
 */
#include "game/options/options_screen.h"

#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/time/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/gui/screen_registration.h"
#include "game/gui/show_gui_for.h"
#include "game/options/player_options.h"

#include <cmath>
#include <iterator>

namespace vexlo {

namespace {

// Rounds to the nearest whole percent, where a plain cast would cut down: 0.256 gives 26, not 25.
int Percent(float fraction)
{
    return int(std::lround(fraction * 100.0f));
}

std::string OnOff(const char* name, bool on)
{
    return std::string(name) + (on ? ": On" : ": Off");
}

std::string PercentText(const char* name, float fraction)
{
    return std::string(name) + ": " + std::to_string(Percent(fraction)) + "%";
}

// One change to the options in force, in force and stored at once. A click writes the file at
// once; a slider raises a change for every step of a drag, so its file write waits for the
// screen to close (or the game's next save of the preferences).
template <class Change> void Store(Change change, bool writeNow = true)
{
    // A copy of all the options, so the ones this change doesn't touch keep their values when Set
    // replaces the whole set.
    PlayerOptions o = PlayerOptionsStore::Current();
    change(o);
    PlayerOptionsStore::Set(o, writeNow);
}

bool IsBrowser(vx::Platform p)
{
    return p == vx::Platform::WebPhone || p == vx::Platform::WebDesktop;
}

} // namespace

void OMGUI_Vexlo_OptionsScreen::Awake()
{
    RegisterScreen(instance, this, ScreenRegistration::Overwrite, isSimpleSingleton);
    changedId = PlayerOptionsStore::Changed.Add([this] { Refresh(); }, this);
}

void OMGUI_Vexlo_OptionsScreen::Start()
{
    // Changed is raised only on a difference, so the rows need this first fill of their own.
    Refresh();
}

void OMGUI_Vexlo_OptionsScreen::OnDestroy()
{
    // The listener captures this, so it has to go before the object does.
    PlayerOptionsStore::Changed.Remove(changedId);
    UnregisterScreen(instance, this);
}

void OMGUI_Vexlo_OptionsScreen::ShowGUI()
{
    Refresh();
    if (showGUIFor) showGUIFor->ShowGUI(kShowUntilHiddenShort, 0, false);
}

void OMGUI_Vexlo_OptionsScreen::Update()
{
    if (!IsShown() || !vx::Input::GetKeyDown(vx::KeyCode::Escape)) return;
    // Noted before hiding, so that TakesEscape still answers true for the rest of this frame once
    // IsShown no longer does.
    escapeFrame = vx::Time::frameCount();
    HideGUI();
}

bool OMGUI_Vexlo_OptionsScreen::IsShown() const
{
    return showGUIFor && showGUIFor->IsShown();
}

bool OMGUI_Vexlo_OptionsScreen::TakesEscape()
{
    // Without the frame test, code that asks later in the same frame would take the key press that
    // closed this screen as its own.
    return instance && (instance->IsShown() || instance->escapeFrame == vx::Time::frameCount());
}

void OMGUI_Vexlo_OptionsScreen::TryShowGUI()
{
    if (instance) instance->ShowGUI();
}

void OMGUI_Vexlo_OptionsScreen::HideGUI()
{
    if (showGUIFor) showGUIFor->HideGUI();
    vx::StoredSettings::Save(); // what the sliders left in memory; nothing when unchanged
}

void OMGUI_Vexlo_OptionsScreen::CycleColorVision()
{
    // Steps through the four modes and wraps: 3 (BlueWeak) + 1 = 4, and 4 % 4 is 0 (Off).
    Store([](PlayerOptions& o) { o.colorVision = ColorVisionMode((int(o.colorVision) + 1) % 4); });
}

void OMGUI_Vexlo_OptionsScreen::ToggleLeftHanded()
{
    Store([](PlayerOptions& o) { o.leftHanded = !o.leftHanded; });
}

void OMGUI_Vexlo_OptionsScreen::ToggleReducedMotion()
{
    Store([](PlayerOptions& o) { o.reducedMotion = !o.reducedMotion; });
}

void OMGUI_Vexlo_OptionsScreen::CycleFrameRate()
{
    Store([](PlayerOptions& o) {
        const int* rates = PlayerOptions::kFrameRates;
        const int count = int(std::size(PlayerOptions::kFrameRates));
        // A rate that isn't in the list goes to the first choice, 30. From 120 at index 2 the next
        // is index 3, the display's rate (0), and from there (3 + 1) % 4 leads back to 30.
        int next = 0;
        for (int i = 0; i < count; ++i)
            if (rates[i] == o.frameRate) next = (i + 1) % count;
        o.frameRate = rates[next];
    });
}

void OMGUI_Vexlo_OptionsScreen::ToggleVsync()
{
    Store([](PlayerOptions& o) { o.vsync = !o.vsync; });
}

void OMGUI_Vexlo_OptionsScreen::SetJoystickSizePercent(float percent)
{
    // The percent becomes a fraction, so 160 is stored as 1.6; Set clamps what lies outside the
    // option's range, and 200 also ends as 1.6.
    Store([percent](PlayerOptions& o) { o.joystickSize = percent / 100.0f; }, false);
}

void OMGUI_Vexlo_OptionsScreen::SetDeadZonePercent(float percent)
{
    Store([percent](PlayerOptions& o) { o.joystickDeadZone = percent / 100.0f; }, false);
}

void OMGUI_Vexlo_OptionsScreen::SetSensitivityPercent(float percent)
{
    Store([percent](PlayerOptions& o) { o.joystickSensitivity = percent / 100.0f; }, false);
}

void OMGUI_Vexlo_OptionsScreen::SetTextSizePercent(float percent)
{
    Store([percent](PlayerOptions& o) { o.textScale = percent / 100.0f; }, false);
}

void OMGUI_Vexlo_OptionsScreen::SetRenderScalePercent(float percent)
{
    Store([percent](PlayerOptions& o) { o.renderScale = percent / 100.0f; }, false);
}

std::string OMGUI_Vexlo_OptionsScreen::ColorVisionCaption(const PlayerOptions& o)
{
    static const char* const names[4] = {"Off", "Red-weak", "Green-weak", "Blue-weak"};
    const int mode = int(o.colorVision);
    // A mode outside the table is shown as Off instead of reading past the array.
    return std::string("Colour vision: ") + names[mode >= 0 && mode < 4 ? mode : 0];
}

std::string OMGUI_Vexlo_OptionsScreen::LeftHandedCaption(const PlayerOptions& o)
{
    return OnOff("Left-handed layout", o.leftHanded);
}

std::string OMGUI_Vexlo_OptionsScreen::JoystickSizeCaption(const PlayerOptions& o)
{
    return PercentText("Joystick size", o.joystickSize);
}

std::string OMGUI_Vexlo_OptionsScreen::DeadZoneCaption(const PlayerOptions& o)
{
    return PercentText("Dead zone", o.joystickDeadZone);
}

std::string OMGUI_Vexlo_OptionsScreen::SensitivityCaption(const PlayerOptions& o)
{
    return PercentText("Sensitivity", o.joystickSensitivity);
}

std::string OMGUI_Vexlo_OptionsScreen::TextSizeCaption(const PlayerOptions& o)
{
    return PercentText("Text size", o.textScale);
}

std::string OMGUI_Vexlo_OptionsScreen::ReducedMotionCaption(const PlayerOptions& o)
{
    return OnOff("Reduced motion", o.reducedMotion);
}

std::string OMGUI_Vexlo_OptionsScreen::FrameRateCaption(const PlayerOptions& o)
{
    return o.frameRate == 0 ? std::string("Frame rate: Display")
                            : "Frame rate: " + std::to_string(o.frameRate);
}

std::string OMGUI_Vexlo_OptionsScreen::VsyncCaption(const PlayerOptions& o)
{
    return OnOff("Vsync", o.vsync);
}

std::string OMGUI_Vexlo_OptionsScreen::RenderScaleCaption(const PlayerOptions& o)
{
    return PercentText("Render scale", o.renderScale);
}

void OMGUI_Vexlo_OptionsScreen::Refresh()
{
    const PlayerOptions& o = PlayerOptionsStore::Current();
    const auto set = [](vx::Text* label, const std::string& text) {
        if (label) label->text = text;
    };
    const auto slide = [](vx::Slider* slider, float fraction) {
        // Set without notifying, because a reported move would come back through the percent
        // handlers as a new change while the rows are still being filled.
        if (slider) slider->SetValueWithoutNotify(float(Percent(fraction)));
    };
    set(colorVisionLabel, ColorVisionCaption(o));
    set(leftHandedLabel, LeftHandedCaption(o));
    set(joystickSizeLabel, JoystickSizeCaption(o));
    slide(joystickSizeSlider, o.joystickSize);
    set(deadZoneLabel, DeadZoneCaption(o));
    slide(deadZoneSlider, o.joystickDeadZone);
    set(sensitivityLabel, SensitivityCaption(o));
    slide(sensitivitySlider, o.joystickSensitivity);
    set(textSizeLabel, TextSizeCaption(o));
    slide(textSizeSlider, o.textScale);
    set(reducedMotionLabel, ReducedMotionCaption(o));
    set(frameRateLabel, FrameRateCaption(o));
    set(vsyncLabel, VsyncCaption(o));
    set(renderScaleLabel, RenderScaleCaption(o));
    slide(renderScaleSlider, o.renderScale);
    const bool browser = IsBrowser(vx::Input::platform());
    // The row should be active exactly when this isn't a browser, so activeSelf() == browser means
    // it is in the wrong state, and SetActive is called only then. In a browser an active row
    // gives true == true and is hidden.
    if (vsyncRow && vsyncRow->activeSelf() == browser) vsyncRow->SetActive(!browser);
    if (renderScaleRow && renderScaleRow->activeSelf() != browser) renderScaleRow->SetActive(browser);
}

} // namespace vexlo
