#pragma once
// The skin modules' static switches.

namespace vexlo {

/// Skin names and blinking back to their starting values (all off) and the preview's template
/// store forgotten, for a fresh runtime.
void ResetSkinsStaticState();

} // namespace vexlo
