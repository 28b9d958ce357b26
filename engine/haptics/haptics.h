#pragma once
// Haptic feedback. Every played haptic is recorded (counts, the last kind, the kinds since the
// state dump last asked) and handed to the device hook a front end installs: the desktop only
// records, the web maps them to the browser's vibration call.

#include <functional>
#include <optional>
#include <vector>

namespace vx {

enum class HapticKind { Success, Failure, LightImpact, Vibrate };

/// "Success", "Failure", "LightImpact", "Vibrate".
const char* ToString(HapticKind kind);

class Haptics {
public:
    /// Records `kind` and passes it to the device hook; does nothing while switched off.
    static void Play(HapticKind kind);

    /// The switch (on at start). Haptics played while off are neither recorded nor sent.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static int Count(HapticKind kind);
    static int TotalCount();
    static std::optional<HapticKind> LastKind();
    /// The kinds played since the previous call, oldest first.
    static std::vector<HapticKind> TakeRecent();

    /// Called on every recorded haptic; an empty function removes the hook.
    static void SetDeviceHook(std::function<void(HapticKind)> hook);

    /// Back to the start-up state: switched on, nothing recorded, no hook.
    static void Reset();
};

} // namespace vx
