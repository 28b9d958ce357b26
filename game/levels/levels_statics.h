#pragma once
// The levels mode's static state, cleared with the rest of the game's statics.

namespace vexlo {

/// Clears the levels mode's switches, screen and manager instances and events back to the
/// default game's.
void ResetLevelsStatics();

} // namespace vexlo
