#pragma once
// The stats' static state, cleared with the rest of the game's between runs and tests.

namespace vexlo {

/// Zero stats, a fresh record state and no stats screen.
void ResetStatsStatics();

} // namespace vexlo
