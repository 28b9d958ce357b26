#pragma once
// GamepadHaptics: the desktop's haptic device, the rumble motors of the connected gamepads.
//
// | haptic       | feel                                      |
// |--------------|-------------------------------------------|
// | light impact | a 40 ms tick of the small motor           |
// | success      | 110 ms of both motors, small one stronger |
// | failure      | 380 ms of the big motor at full strength  |
// | vibrate      | 250 ms of both motors, even               |
//
// The desktop supports haptics exactly while at least one connected gamepad can rumble; with
// none (or with --no-haptics) the game plays no haptic at all. Every haptic played is still
// recorded by the engine for the state dump.

#include "engine/haptics/haptics.h"

#include <SDL.h>

#include <vector>

namespace vexlo::desktop {

class GamepadHaptics
{
public:
    /// Installs the device hook over `controllers` (owned by the input translator, which keeps
    /// the list current). `forcedOff` keeps the device unsupported whatever is connected.
    GamepadHaptics(const std::vector<SDL_GameController*>& controllers, bool forcedOff);
    /// Removes the hook; no haptic reaches a gamepad after this.
    ~GamepadHaptics();
    GamepadHaptics(const GamepadHaptics&) = delete;
    GamepadHaptics& operator=(const GamepadHaptics&) = delete;

    /// Re-reads whether any connected gamepad can rumble; call after controllers come or go.
    void Refresh();

    /// Motor strengths (0 to 65535) and length of one haptic.
    struct Rumble
    {
        Uint16 low;
        Uint16 high;
        Uint32 milliseconds;
    };
    static Rumble RumbleFor(vx::HapticKind kind);

private:
    void Play(vx::HapticKind kind) const;

    const std::vector<SDL_GameController*>& controllers;
    bool forcedOff;
};

} // namespace vexlo::desktop
