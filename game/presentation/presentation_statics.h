#pragma once
// The presentation subsystem's static slots, cleared together so a new runtime starts clean.

namespace vexlo {

/// Forgets the effects' singletons and last-enabled slot (the camera's are the scene's own).
void ResetPresentationStaticState();

} // namespace vexlo
