#pragma once
// The window front end: runs a started game session in an SDL window until the window
// closes or the session's run length is reached.

#include "app/common/game_session.h"

namespace vexlo::desktop {

/// Owns the loop: window and GL context, input, sound, one session frame and one drawn frame
/// per display refresh. With --screenshot the last frame is also written as a PNG. Returns the
/// process exit status: 0, or 1 when no window or GL context could be made, or when there is no
/// display to show it on and no display-less driver was asked for (one line says why).
int RunDesktop(vexlo::app::GameSession& session);

} // namespace vexlo::desktop
