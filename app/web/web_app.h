#pragma once
// The browser front end: runs a started game session in the page's canvas, one session frame
// and one drawn frame per animation frame (emscripten_set_main_loop). Hidden pages pause and
// save, as a phone app going to the background; a bounded run (--frames / --seconds) ends
// with its record written and the page told.

#include "app/common/game_session.h"

namespace vexlo::web {

/// Starts the loop; returns at once (the browser calls the frames). False, with one line in
/// `error`, when the page has no WebGL2 or the renderer cannot start.
bool RunInPage(vexlo::app::GameSession& session, std::string& error);

} // namespace vexlo::web
