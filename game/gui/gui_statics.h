#pragma once
// One reset for the screens' static instances, so a new runtime starts as a fresh process would.

namespace vexlo {

/// Clears the statics of game/gui.
void ResetGuiStatics();

} // namespace vexlo
