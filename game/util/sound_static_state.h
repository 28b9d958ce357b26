#pragma once
// The static state of the sound helpers.

namespace vexlo {

/// Clears the sound singletons, the tracked important sound and the per-frame sound counts,
/// as in a fresh process. The listener volume is the process's own and is left alone.
void ResetSoundStaticState();

} // namespace vexlo
