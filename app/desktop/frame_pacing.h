#pragma once
// Frame pacing: how long the window's loop waits between frames, from the player's frame-rate
// option, the vsync option and the display. The simulation does not depend on it (a frame's
// step is measured, and seeded headless runs step a fixed time), so no choice here changes a
// game.

namespace vexlo::desktop {

/// What the loop does after each frame.
struct FramePacing
{
    /// Frames per second the loop sleeps to; 0: no sleep, the swap waits for the display.
    int sleepToRate = 0;

    bool operator==(const FramePacing&) const = default;
};

/// The pacing for `frameRate` (30, 60, 120, or 0 for the display's own rate) when swaps wait
/// for the display (`vsync`, as the driver granted it) on a display of `refreshRate` Hz (60
/// when unknown, 0 or less).
///
/// | vsync | rate asked vs display | loop                                    |
/// |-------|-----------------------|-----------------------------------------|
/// | on    | at or above           | no sleep: the swap holds the display's  |
/// | on    | below                 | sleeps to the rate asked                |
/// | off   | any (0: the display's)| sleeps to the rate asked                |
FramePacing PaceFrames(int frameRate, bool vsync, int refreshRate);

} // namespace vexlo::desktop
