#pragma once
// PlayerOptions: the player's own choices beyond the game's rules — colour vision, the
// left-handed layout, the joystick's feel, text size, reduced motion and the frame rate.
// Kept in the stored settings (settings.json on desktop, the browser's store on the web).
// Every default is the game as designed, so a player who never opens the settings screen
// plays exactly the game the rules describe.

#include "engine/event/event.h"

namespace vexlo {

/// Which colour vision the palette is made for.
enum class ColorVisionMode : int { Off = 0, RedWeak = 1, GreenWeak = 2, BlueWeak = 3 };

/// "Off", "RedWeak", "GreenWeak", "BlueWeak".
const char* ToString(ColorVisionMode mode);

struct PlayerOptions
{
    ColorVisionMode colorVision = ColorVisionMode::Off;
    /// On-screen buttons and the fixed joystick mirrored to the other side.
    bool leftHanded = false;
    /// The joystick's size as a multiple of its designed size.
    float joystickSize = 1.0f;
    /// Stick deflection (0 to 1 of its radius) that still reads as centred.
    float joystickDeadZone = 0.0f;
    /// Multiplies the stick's deflection before it is cut to its radius.
    float joystickSensitivity = 1.0f;
    /// Multiplies every text's size.
    float textScale = 1.0f;
    /// No camera shake, no screen flashes.
    bool reducedMotion = false;
    /// Frames per second the window aims for; 0 follows the display.
    int frameRate = 60;
    /// Desktop: swaps wait for the display.
    bool vsync = true;
    /// Browser: the drawing buffer's size as a fraction of the device's pixel ratio.
    float renderScale = 1.0f;

    static constexpr float kJoystickSizeMin = 0.6f, kJoystickSizeMax = 1.6f;
    static constexpr float kDeadZoneMax = 0.5f;
    static constexpr float kSensitivityMin = 0.5f, kSensitivityMax = 2.0f;
    static constexpr float kTextScaleMin = 1.0f, kTextScaleMax = 1.5f;
    static constexpr float kRenderScaleMin = 0.5f, kRenderScaleMax = 1.0f;
    /// The frame-rate choices, 0 being the display's own rate.
    static constexpr int kFrameRates[] = {30, 60, 120, 0};

    bool operator==(const PlayerOptions&) const = default;
};

/// The options in force. Values read from the store are checked: one out of range or of the
/// wrong kind is logged with its key and replaced by its default, never kept.
class PlayerOptionsStore
{
public:
    /// The options in force (the defaults until Load).
    static const PlayerOptions& Current();
    /// Reads every option from the stored settings.
    static void Load();
    /// Clamps `options` into range, makes them current, stores them and raises Changed when
    /// anything differs. The settings file is written at once unless `writeNow` is false (a
    /// slider being dragged: its screen writes the file when it closes).
    static void Set(const PlayerOptions& options, bool writeNow = true);
    /// Clamps `options` into range and makes them current for this run only, without storing
    /// them (command-line choices); raises Changed when anything differs.
    static void Apply(const PlayerOptions& options);
    /// Raised after the options in force changed.
    static inline vx::Event<> Changed;
    /// Back to the defaults (the UI's text size too) without touching the store (between tests
    /// and runs).
    static void Reset();
};

} // namespace vexlo
