/*
 * Sends the engine's haptics to gamepad motors through a device hook that is installed for exactly
 * the object's lifetime. Playing looks at the shared controller list afresh each time, while the
 * support flag is worked out only on construction and in Refresh.
 */
#include "app/desktop/gamepad_haptics.h"

namespace vexlo::desktop {

GamepadHaptics::GamepadHaptics(const std::vector<SDL_GameController*>& controllers, bool forcedOff)
    : controllers(controllers), forcedOff(forcedOff)
{
    // The hook captures this object's address, which is why the destructor must clear it before
    // the object is gone.
    vx::Haptics::SetDeviceHook([this](vx::HapticKind kind) { Play(kind); });
    Refresh();
}

GamepadHaptics::~GamepadHaptics()
{
    vx::Haptics::SetDeviceHook({});
}

void GamepadHaptics::Refresh()
{
    bool canRumble = false;
    for (SDL_GameController* c : controllers)
        if (SDL_GameControllerHasRumble(c)) canRumble = true;
    vx::Haptics::SetSupported(canRumble && !forcedOff);
}

GamepadHaptics::Rumble GamepadHaptics::RumbleFor(vx::HapticKind kind)
{
    switch (kind) {
    case vx::HapticKind::LightImpact:
        return {0, 0x5000, 40};
    case vx::HapticKind::Success:
        return {0x4000, 0xC000, 110};
    case vx::HapticKind::Failure:
        return {0xFFFF, 0x3000, 380};
    case vx::HapticKind::Vibrate:
        return {0xA000, 0xA000, 250};
    }
    return {0, 0, 0};
}

void GamepadHaptics::Play(vx::HapticKind kind) const
{
    const Rumble r = RumbleFor(kind);
    // A new rumble replaces the one still running, as a phone's haptic does.
    for (SDL_GameController* c : controllers)
        if (SDL_GameControllerHasRumble(c)) SDL_GameControllerRumble(c, r.low, r.high, r.milliseconds);
}

} // namespace vexlo::desktop
