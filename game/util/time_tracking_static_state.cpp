/*
 * Forgets the timer singletons and one tracker's contents; TimeyTracker::instance is cleared even
 * if it points to another tracker.
 */
#include "game/util/time_tracking_static_state.h"

#include "game/util/game_timer.h"
#include "game/util/timey_tracker.h"

namespace vexlo {

void ResetTimeTrackingStaticState(TimeyTracker& tracker)
{
    GameTimer::instance = nullptr;
    tracker.Reset();
    TimeyTracker::instance = nullptr;
}

} // namespace vexlo
