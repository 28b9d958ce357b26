#pragma once
// The static state of the timers and time tracking.

namespace vexlo {

class TimeyTracker;

/// Clears the statics of the timer helpers and forgets `tracker`'s records and timer, as in a
/// fresh process. The settable clock is left alone: its owner (a test, the headless runner)
/// sets and clears it.
void ResetTimeTrackingStaticState(TimeyTracker& tracker);

} // namespace vexlo
