/*
 * Turns the rate asked into a sleep rate: 60 with vsync on a 144 Hz display gives 60.
 */
#include "app/desktop/frame_pacing.h"

namespace vexlo::desktop {

FramePacing PaceFrames(int frameRate, bool vsync, int refreshRate)
{
    const int display = refreshRate > 0 ? refreshRate : 60;
    const int wanted = frameRate > 0 ? frameRate : display;
    if (vsync && wanted >= display) return {0};
    return {wanted};
}

} // namespace vexlo::desktop
