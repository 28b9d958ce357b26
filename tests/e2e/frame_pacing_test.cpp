// The window's pacing from the frame-rate and vsync options: when the loop sleeps, and to what.
#include "app/desktop/frame_pacing.h"

#include <gtest/gtest.h>

namespace vexlo::desktop {
namespace {

TEST(FramePacing, FollowsTheFrameRateOptionVsyncAndTheDisplay)
{
    struct Case
    {
        int frameRate;
        bool vsync;
        int refresh;
        int sleepTo;
    };
    const Case cases[] = {
        {60, true, 60, 0},    // the default: the swap holds 60 Hz
        {60, true, 144, 60},  // a faster display still plays at the rate chosen
        {30, true, 60, 30},
        {120, true, 60, 0},   // above the display with vsync: the display's rate, no sleep
        {120, false, 60, 120},
        {0, true, 144, 0},    // the display's rate
        {0, false, 144, 144}, // the display's rate without vsync: slept to it, not unbounded
        {0, false, 0, 60},    // a display that reports no rate counts as 60 Hz
        {60, false, 60, 60},  // vsync refused by the driver: the loop paces itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaceFrames(c.frameRate, c.vsync, c.refresh).sleepToRate, c.sleepTo)
            << c.frameRate << " fps, vsync " << c.vsync << ", " << c.refresh << " Hz";
}

} // namespace
} // namespace vexlo::desktop
