#pragma once
// One reset for the score kit's statics (instances, flags, event listeners, crown owners), so a
// new runtime starts as a fresh process would.

namespace vexlo {

/// Clears the statics of game/score.
void ResetScoreStatics();

} // namespace vexlo
