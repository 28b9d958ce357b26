#pragma once
// The shop's static state, cleared with the rest of the game's statics.

namespace vexlo {

/// Clears the shop's static events, screen instances and cohort switches.
void ResetShopStatics();

} // namespace vexlo
