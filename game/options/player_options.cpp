/*
 * Holds the one set of options in force and checks what goes into it. Load reads the stored values
 * and swaps a bad one for its default, while Set and Apply clamp what the program passes in; Set
 * also stores the result. These three put the new set in place before raising Changed, since
 * listeners read it back through Current(), and stay silent when nothing differs. Reset is the
 * exception: it raises nothing.
 */
#include "game/options/player_options.h"

#include "engine/log/log.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vexlo {

namespace {

PlayerOptions current;

// The names the choices are stored under. With a changed name the old entry is no longer found and
// the option falls back to its default.
constexpr const char* kColorVisionKey = "Options_ColorVision";
constexpr const char* kLeftHandedKey = "Options_LeftHanded";
constexpr const char* kJoystickSizeKey = "Options_JoystickSize";
constexpr const char* kDeadZoneKey = "Options_JoystickDeadZone";
constexpr const char* kSensitivityKey = "Options_JoystickSensitivity";
constexpr const char* kTextScaleKey = "Options_TextScale";
constexpr const char* kReducedMotionKey = "Options_ReducedMotion";
constexpr const char* kFrameRateKey = "Options_FrameRate";
constexpr const char* kVsyncKey = "Options_Vsync";
constexpr const char* kRenderScaleKey = "Options_RenderScale";

bool ValidFrameRate(int rate)
{
    return std::find(std::begin(PlayerOptions::kFrameRates), std::end(PlayerOptions::kFrameRates), rate) !=
           std::end(PlayerOptions::kFrameRates);
}

void Refuse(const char* key)
{
    vx::Log::Warning(std::string("Stored option ") + key + " is out of range; using its default");
}

float LoadFloat(const char* key, float fallback, float lo, float hi)
{
    // A missing entry is normal and gives the default without a warning.
    if (!vx::StoredSettings::HasKey(key)) return fallback;
    const float value = vx::StoredSettings::GetFloat(key, fallback);
    // NaN compares false with both bounds, so it needs the finite test. A bad value is not moved
    // to the nearest limit: a stored joystick size of 1.8 loads as 1.0, whereas Clamped turns 1.8
    // into 1.6.
    if (!std::isfinite(value) || value < lo || value > hi) {
        Refuse(key);
        return fallback;
    }
    return value;
}

bool LoadBool(const char* key, bool fallback)
{
    if (!vx::StoredSettings::HasKey(key)) return fallback;
    const int32_t value = vx::StoredSettings::GetInt(key, fallback ? 1 : 0);
    // Set writes only 0 or 1 for a flag, so another number is refused, not read as true.
    if (value != 0 && value != 1) {
        Refuse(key);
        return fallback;
    }
    return value == 1;
}

PlayerOptions Clamped(PlayerOptions o)
{
    const PlayerOptions d;
    auto clamp = [](float v, float lo, float hi, float def) {
        // std::clamp would hand NaN back unchanged. An infinity gets the default too, not the
        // limit.
        return std::isfinite(v) ? std::clamp(v, lo, hi) : def;
    };
    // Modes and frame rates are choices with no nearest value, so a bad one becomes the default.
    if (int(o.colorVision) < 0 || int(o.colorVision) > 3) o.colorVision = d.colorVision;
    o.joystickSize = clamp(o.joystickSize, PlayerOptions::kJoystickSizeMin, PlayerOptions::kJoystickSizeMax,
                           d.joystickSize);
    o.joystickDeadZone = clamp(o.joystickDeadZone, 0.0f, PlayerOptions::kDeadZoneMax, d.joystickDeadZone);
    o.joystickSensitivity = clamp(o.joystickSensitivity, PlayerOptions::kSensitivityMin,
                                  PlayerOptions::kSensitivityMax, d.joystickSensitivity);
    o.textScale = clamp(o.textScale, PlayerOptions::kTextScaleMin, PlayerOptions::kTextScaleMax, d.textScale);
    if (!ValidFrameRate(o.frameRate)) o.frameRate = d.frameRate;
    o.renderScale = clamp(o.renderScale, PlayerOptions::kRenderScaleMin, PlayerOptions::kRenderScaleMax,
                          d.renderScale);
    return o;
}

} // namespace

const char* ToString(ColorVisionMode mode)
{
    switch (mode) {
    case ColorVisionMode::Off: return "Off";
    case ColorVisionMode::RedWeak: return "RedWeak";
    case ColorVisionMode::GreenWeak: return "GreenWeak";
    case ColorVisionMode::BlueWeak: return "BlueWeak";
    }
    // Reached only by a value cast from outside the four modes.
    return "Off";
}

const PlayerOptions& PlayerOptionsStore::Current() { return current; }

void PlayerOptionsStore::Load()
{
    const PlayerOptions d;
    // Filled apart from current, which then changes in one step; an option whose entry is missing
    // or refused keeps its default here.
    PlayerOptions o;
    if (vx::StoredSettings::HasKey(kColorVisionKey)) {
        const int32_t mode = vx::StoredSettings::GetInt(kColorVisionKey, 0);
        if (mode >= 0 && mode <= 3)
            o.colorVision = ColorVisionMode(mode);
        else
            Refuse(kColorVisionKey);
    }
    o.leftHanded = LoadBool(kLeftHandedKey, d.leftHanded);
    o.joystickSize = LoadFloat(kJoystickSizeKey, d.joystickSize, PlayerOptions::kJoystickSizeMin,
                               PlayerOptions::kJoystickSizeMax);
    o.joystickDeadZone = LoadFloat(kDeadZoneKey, d.joystickDeadZone, 0.0f, PlayerOptions::kDeadZoneMax);
    o.joystickSensitivity = LoadFloat(kSensitivityKey, d.joystickSensitivity, PlayerOptions::kSensitivityMin,
                                      PlayerOptions::kSensitivityMax);
    o.textScale = LoadFloat(kTextScaleKey, d.textScale, PlayerOptions::kTextScaleMin, PlayerOptions::kTextScaleMax);
    o.reducedMotion = LoadBool(kReducedMotionKey, d.reducedMotion);
    if (vx::StoredSettings::HasKey(kFrameRateKey)) {
        const int32_t rate = vx::StoredSettings::GetInt(kFrameRateKey, d.frameRate);
        if (ValidFrameRate(rate))
            o.frameRate = rate;
        else
            Refuse(kFrameRateKey);
    }
    o.vsync = LoadBool(kVsyncKey, d.vsync);
    o.renderScale = LoadFloat(kRenderScaleKey, d.renderScale, PlayerOptions::kRenderScaleMin,
                              PlayerOptions::kRenderScaleMax);
    // Compared before the assignment, after which the two would be equal.
    const bool changed = !(o == current);
    current = o;
    if (changed) Changed.Raise();
}

void PlayerOptionsStore::Set(const PlayerOptions& options, bool writeNow)
{
    const PlayerOptions o = Clamped(options);
    const bool changed = !(o == current);
    current = o;
    // Every option is written, even when nothing changed, and in the form Load expects: the mode,
    // flags and rate as integers, the rest as floats.
    vx::StoredSettings::SetInt(kColorVisionKey, int32_t(o.colorVision));
    vx::StoredSettings::SetInt(kLeftHandedKey, o.leftHanded ? 1 : 0);
    vx::StoredSettings::SetFloat(kJoystickSizeKey, o.joystickSize);
    vx::StoredSettings::SetFloat(kDeadZoneKey, o.joystickDeadZone);
    vx::StoredSettings::SetFloat(kSensitivityKey, o.joystickSensitivity);
    vx::StoredSettings::SetFloat(kTextScaleKey, o.textScale);
    vx::StoredSettings::SetInt(kReducedMotionKey, o.reducedMotion ? 1 : 0);
    vx::StoredSettings::SetInt(kFrameRateKey, o.frameRate);
    vx::StoredSettings::SetInt(kVsyncKey, o.vsync ? 1 : 0);
    vx::StoredSettings::SetFloat(kRenderScaleKey, o.renderScale);
    if (writeNow) vx::StoredSettings::Save();
    if (changed) Changed.Raise();
}

void PlayerOptionsStore::Apply(const PlayerOptions& options)
{
    const PlayerOptions o = Clamped(options);
    const bool changed = !(o == current);
    current = o;
    if (changed) Changed.Raise();
}

void PlayerOptionsStore::Reset()
{
    current = PlayerOptions{};
    // With a fresh event no follower hears of the reset, so the text multiplier is set by hand on
    // the next line.
    Changed = {};
    vx::Text::SetSizeMultiplier(current.textScale);
}

} // namespace vexlo
