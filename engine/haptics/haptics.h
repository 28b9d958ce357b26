#pragma once
// Haptic feedback. Every played haptic is recorded (counts, the last kind, the kinds since the
// state dump last asked) and handed to the device hook a front end installs: the desktop rumbles
// a connected gamepad, the web maps them to the browser's vibration call. The front end also says
// whether the device can give haptic feedback at all (a desktop without a rumbling gamepad, a
// browser without a vibration call cannot); a device without support plays and records nothing.

#include <functional>
#include <optional>
#include <vector>

namespace vx {

enum class HapticKind { Success, Failure, LightImpact, Vibrate };

/// "Success", "Failure", "LightImpact", "Vibrate".
const char* ToString(HapticKind kind);

class Haptics {
public:
    /// Records `kind` and passes it to the device hook; does nothing while switched off or on a
    /// device without haptic support.
    static void Play(HapticKind kind);

    /// Whether the device can give haptic feedback (true at start: the recording device of
    /// headless runs and tests). Front ends set it from the hardware they find.
    static void SetSupported(bool supported);
    static bool IsSupported();

    /// Holders of the haptic engine: a phone sets its engine up for the first holder and lets it
    /// go after the last one released it. Unbalanced releases are ignored.
    static void Initialize();
    static void Release();
    static bool IsInitialized();

    /// The switch (on at start). Haptics played while off are neither recorded nor sent.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static int Count(HapticKind kind);
    static int TotalCount();
    static std::optional<HapticKind> LastKind();
    /// The kinds played since the previous call, oldest first (the newest 256 when more were).
    static std::vector<HapticKind> TakeRecent();

    /// Called on every recorded haptic; an empty function removes the hook.
    static void SetDeviceHook(std::function<void(HapticKind)> hook);

    /// Back to the start-up state: switched on, supported, no holder, nothing recorded, no hook.
    static void Reset();
};

} // namespace vx
